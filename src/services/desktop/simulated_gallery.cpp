/*
 * Settles which picture file to offer before the dialog opens, then turns the dialog's outcome
 * into one optional path for the caller. Both the outcome callback and the path for a dialog that
 * would not open end in Answer, so a dead owner hears nothing.
 */
#include "services/desktop/simulated_gallery.h"

#include "platform/app.h"
#include "services/desktop/service_dialog.h"

namespace korvallo {

void SimulatedGallery::Pick(const std::string& mimeType, const std::string& title,
                            LivenessToken owner,
                            std::function<void(std::optional<std::filesystem::path>)> done) {
    std::optional<std::filesystem::path> offered;
    if (auto given = kit_.app.Device().PickFromGallery()) {
        offered = *given;
    } else if (!kit_.config.galleryPictureFile.empty()) {
        offered = kit_.config.galleryPictureFile;
    }
    DialogText text;
    text.title = title.empty() ? "Gallery" : title;
    text.caption = offered ? offered->filename().string() : "No pictures (" + mimeType + ")";
    text.picture = "ui/buttons/profile";
    // With nothing to offer the dialog still opens, but its accept label is empty and the caption
    // names the wanted type.
    text.acceptLabel = offered ? "Use photo" : "";
    const bool opened = OpenServiceDialog(
        kit_, life_.Token(), std::move(text), [owner, done, offered](DialogOutcome outcome) {
            Answer(owner, done,
                   outcome == DialogOutcome::kAccepted ? offered
                                                       : std::optional<std::filesystem::path>{});
        });
    // Queued rather than called here, so the caller never gets its answer while Pick is still
    // running.
    if (!opened) {
        kit_.events.Post(life_.Token(), 0.0, [owner, done] {
            Answer(owner, done, std::optional<std::filesystem::path>{});
        });
    }
}

}  // namespace korvallo
