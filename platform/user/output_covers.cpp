/*
 * Brings a full-screen window's covers into line with the outputs the backend lists now: stale
 * covers are destroyed, then lacking ones are created. The window record's list holds the covers
 * that were really made, so a repeated call asks only for what is still lacking.
 */
#include "platform/user/output_covers.h"

#include <algorithm>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/user/backend_refusal.h"
#include "platform/user/user_state.h"
#include "platform/user/window_policy.h"
#include "platform/user/window_tree.h"

namespace platform {

namespace {

// Outputs the primary one does not already show whole: where outputs
// mirror each other there is nothing to cover.
std::vector<Output> OutputsToCover(const std::vector<Output>& outputs) {
  std::vector<Output> uncovered;
  if (outputs.empty()) return uncovered;
  const Rect primary = outputs.front().rect;
  for (auto output = outputs.begin() + 1; output != outputs.end(); ++output) {
    // With a primary of 1920 by 1080 at 0,0, an output of 1280 by 720 at 0,0 lies wholly inside
    // and is skipped; one starting at x 1920 is covered.
    if (output->rect.intersected(primary) != output->rect) uncovered.push_back(*output);
  }
  return uncovered;
}

bool Contains(const std::vector<Output>& outputs, const Output& output) {
  return std::find(outputs.begin(), outputs.end(), output) != outputs.end();
}

}  // namespace

void CoverOtherOutputs(HWND window) {
  Window* record = LookupWindow(window);
  if (record == nullptr || record->isChild() || PolicyOf(*record).frame != WindowFrame::FullScreen) return;
  Backend& backend = CurrentBackend();
  const std::vector<Output> wanted = OutputsToCover(backend.outputs());
  // The loop runs over a copy because it erases from the list itself.
  for (const Output& covered : std::vector<Output>(record->covers)) {
    if (Contains(wanted, covered)) continue;
    backend.destroyCover(window, covered.id);
    std::erase(record->covers, covered);
  }
  for (const Output& output : wanted) {
    if (Contains(record->covers, output)) continue;
    if (Made cover = backend.createCover(window, output)) {
      // Only a cover that was made is recorded, so a refused one is tried again on the next call.
      record->covers.push_back(output);
    } else {
      ReportBackendRefusal("cannot cover an output", cover.reason());
    }
  }
}

void FollowOutputs() {
  for (HWND window : std::vector<HWND>(User().windows.topLevels())) CoverOtherOutputs(window);
}

}  // namespace platform
