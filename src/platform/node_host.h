#pragma once
// What a tree of nodes needs from whoever owns it, and no more: the timed steps its
// components own, the input router that must forget them, and the bookkeeping of changes to
// the tree. The app is the host of every tree; nodes and the scene manager see only this.

namespace korvallo {

class App;
class Component;
class InputRouter;
class Node;
class Scheduler;

class NodeHost {
  public:
    NodeHost() = default;
    NodeHost(const NodeHost&) = delete;
    NodeHost& operator=(const NodeHost&) = delete;

    virtual Scheduler& Tasks() = 0;
    virtual InputRouter& Input() = 0;
    // Nodes or components were added, removed or reordered: the update list is rebuilt.
    virtual void TreeChanged() = 0;
    // A component fell asleep, woke, or was shown or hidden: it joins or leaves the frame
    // loop's calls.
    virtual void FrameStateChanged(Component& component) = 0;
    virtual void DeferDestroy(Node& node) = 0;
    virtual bool IsRootActive(const Node& root) const = 0;
    virtual bool InFrame() const = 0;
    // A new screen was built: the video backend lets go of the last one's pictures.
    virtual void ScreenChanged() = 0;
    // For components that reach services beyond these through their node.
    virtual App& OwnerApp() = 0;

  protected:
    ~NodeHost() = default;
};

// What the input router reads of the app: the trees a finger can reach and the text entry.
class InputHost {
  public:
    InputHost() = default;
    InputHost(const InputHost&) = delete;
    InputHost& operator=(const InputHost&) = delete;

    // Drawn above the active screen, so hit first.
    virtual Node* PersistentRootNode() = 0;
    virtual Node* ActiveSceneRoot() = 0;
    virtual void StartTextInput() = 0;
    virtual void StopTextInput() = 0;

  protected:
    ~InputHost() = default;
};

}  // namespace korvallo
