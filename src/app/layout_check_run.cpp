#include "app/layout_check_run.h"

#include <algorithm>
#include <ostream>
#include <set>

#include "platform/app.h"
#include "platform/layout_check.h"
#include "platform/node.h"

namespace korvallo {

namespace {

// Long enough for a screen's first timed steps and a panel's opening (0.22 s) to finish,
// short enough that the splash has not moved on yet.
constexpr double kSettleSeconds = 8.0;
constexpr std::uint64_t kSeed = 12;

// Runs frames until the screen's opening steps are over; a screen that starts loading the
// next one on its own (the splash) is checked as it stands before it leaves.
void Settle(App& app) {
    const int frames = static_cast<int>(kSettleSeconds / App::kHeadlessFrameSeconds);
    for (int i = 0; i < frames && !app.Scenes().HasPendingWork(); ++i) {
        app.RunFrame();
    }
}

// Opens the setup's screen afresh, on an empty store and with the same draws each time, so
// panels are found again in the same places.
Node* OpenFresh(App& app, const ScreenSetup& setup) {
    app.Rand().Seed(kSeed);
    // What one setup stored (a long name, huge balances) must not dress the next screen.
    app.Store().DeleteAll();
    if (setup.prepare) {
        setup.prepare(app);
    }
    if (!app.Scenes().Load(setup.scene)) {
        return nullptr;
    }
    Settle(app);
    if (app.Scenes().ActiveName() != setup.scene) {
        return nullptr;
    }
    return app.Scenes().ActiveRoot();
}

// The screen as it opened, then again with every entry field typed to its limit (what was
// found already is not told twice).
int Report(App& app, Node& root, const std::string& where, std::ostream& out) {
    std::vector<LayoutFinding> findings = CheckLayout(app, root);
    if (FillEntryFieldsToLimit(root)) {
        for (LayoutFinding& f : CheckLayout(app, root)) {
            const bool known = std::any_of(findings.begin(), findings.end(), [&f](const auto& k) {
                return k.fault == f.fault && k.path == f.path;
            });
            if (!known) {
                findings.push_back(std::move(f));
            }
        }
    }
    for (const LayoutFinding& f : findings) {
        out << where << ' ' << LayoutFaultName(f.fault) << ' ' << f.path << ": " << f.detail
            << '\n';
    }
    return static_cast<int>(findings.size());
}

// Sibling indices from the root: names repeat (every modal's "Card"), places do not.
std::vector<size_t> PlaceOf(const Node& node) {
    std::vector<size_t> place;
    for (const Node* n = &node; n->Parent() != nullptr; n = n->Parent()) {
        place.insert(place.begin(), n->SiblingIndex());
    }
    return place;
}

Node* AtPlace(Node& root, const std::vector<size_t>& place) {
    Node* node = &root;
    for (size_t index : place) {
        node = node->Child(index);
        if (node == nullptr) {
            return nullptr;
        }
    }
    return node;
}

void ShowWithAncestors(Node& panel) {
    std::vector<Node*> chain;
    for (Node* n = &panel; n != nullptr; n = n->Parent()) {
        chain.push_back(n);
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!(*it)->ActiveSelf()) {
            (*it)->SetActive(true);
        }
    }
}

}  // namespace

std::vector<ScreenSetup> LayoutCheckSetups(App& app, const std::vector<ScreenSetup>& extra) {
    std::vector<ScreenSetup> setups = extra;
    std::set<std::string> covered;
    for (const ScreenSetup& s : extra) {
        covered.insert(s.scene);
    }
    for (const std::string& name : app.Scenes().Names()) {
        if (covered.count(name) == 0) {
            setups.push_back({name, name, nullptr});
        }
    }
    return setups;
}

int RunLayoutCheck(App& app, const std::vector<ScreenSetup>& setups, const std::string& sizeLabel,
                   std::ostream& out) {
    int findings = 0;
    int screens = 0;
    for (const ScreenSetup& setup : setups) {
        Node* root = OpenFresh(app, setup);
        if (root == nullptr) {
            // A screen that loads the next one at once (a lobby without a bet) shows nothing
            // of its own; the screen it moves to has its own turn.
            out << sizeLabel << ' ' << setup.label << " moved on to " << app.Scenes().ActiveName()
                << " as it opened; not checked\n";
            continue;
        }
        findings += Report(app, *root, sizeLabel + ' ' + setup.label, out);
        ++screens;
        // Panel paths are taken from the first opening; each panel is shown on a fresh copy
        // of the screen so what one panel's opening did cannot hide another's faults.
        std::vector<std::pair<std::vector<size_t>, std::string>> panels;
        for (Node* panel : FindHiddenPanels(*root)) {
            panels.emplace_back(PlaceOf(*panel), panel->Path());
        }
        for (const auto& [place, path] : panels) {
            Node* fresh = OpenFresh(app, setup);
            Node* panel = fresh != nullptr ? AtPlace(*fresh, place) : nullptr;
            if (panel == nullptr || panel->Path() != path) {
                continue;  // built only in some states; the screen itself was checked
            }
            ShowWithAncestors(*panel);
            Settle(app);
            const std::string where = sizeLabel + ' ' + setup.label + " > " + path;
            if (app.Scenes().ActiveName() != setup.scene || app.Scenes().ActiveRoot() == nullptr) {
                continue;  // the panel moved on to another screen, which has its own turn
            }
            findings += Report(app, *app.Scenes().ActiveRoot(), where, out);
            ++screens;
        }
    }
    out << sizeLabel << ": " << screens << " screens and panels checked, " << findings
        << (findings == 1 ? " finding\n" : " findings\n");
    return findings;
}

}  // namespace korvallo
