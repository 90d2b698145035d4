#pragma once
// Screens built in code by name: loaded at once (at the end of the frame) or in the
// background with activation held until it is allowed.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace korvallo {

class Log;
class Node;
class NodeHost;

// What a background load reports; progress stops at 0.9 until activation is allowed.
struct AsyncLoad {
    std::string scene;
    float progress = 0.0f;
    bool allowSceneActivation = true;
    bool isDone = false;
};

class SceneManager {
  public:
    using Builder = std::function<void(Node& root)>;

    SceneManager(NodeHost& host, Log& log) : host_(host), log_(log) {}
    ~SceneManager();

    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const { return builders_.count(name) != 0; }
    // Every registered screen, in name order.
    std::vector<std::string> Names() const;

    // Replaces the current screen at the end of this frame (at once outside a frame).
    bool Load(const std::string& name);
    // Starts a background load; the caller keeps the handle and sets allowSceneActivation.
    std::shared_ptr<AsyncLoad> LoadAsync(const std::string& name);

    const std::string& ActiveName() const { return activeName_; }
    Node* ActiveRoot() const { return root_.get(); }

    // Frame-loop hooks.
    void AdvanceAsync(float realDelta);
    void ApplyPending();
    bool HasPendingWork() const { return async_ != nullptr || !pending_.empty(); }
    // Drops the current screen (the App calls it on shutdown).
    void Unload();

  private:
    void Activate(const std::string& name);

    NodeHost& host_;
    Log& log_;
    std::map<std::string, Builder> builders_;
    std::unique_ptr<Node> root_;
    std::string activeName_;
    std::string pending_;
    std::shared_ptr<AsyncLoad> async_;
};

}  // namespace korvallo
