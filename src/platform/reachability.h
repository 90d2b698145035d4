#pragma once
// Whether the device can reach the internet; the desktop assumes it can, tests and `net` set it.

namespace korvallo {

class Reachability {
  public:
    bool IsReachable() const { return reachable_; }
    void Set(bool reachable) { reachable_ = reachable; }

  private:
    bool reachable_ = true;
};

}  // namespace korvallo
