/*
 * Turns the log console's contents into text for the screen. Both views are refreshed from
 * outside, once per late frame while shown, and compare with what they already display before
 * touching a text.
 */
#include "devtools/admin/LogConsoleView.h"

#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/services/LogConsole.h"
#include "platform/ui/Text.h"

namespace Admin {

std::string LogConsoleView::Format(const Platform::LogConsole& console, size_t maxLines) {
    static constexpr const char* kTags[] = {"[I] ", "[W] ", "[E] "};
    const std::vector<Platform::LogEntry> lines = console.RecentLines();
    const size_t first = lines.size() > maxLines ? lines.size() - maxLines : 0;
    std::string all;
    for (size_t i = first; i < lines.size(); ++i) {
        if (i > first) all += '\n';
        // The severity's number is the index, so the tags must follow the order of the enum.
        all += kTags[static_cast<size_t>(lines[i].severity)];
        all += lines[i].line;
    }
    return all;
}

void LogConsoleView::Refresh(const Platform::LogConsole& console) {
    Platform::Text* text = _text.Get();
    if (!text || !text->Object().IsActiveInHierarchy()) return;
    std::string shown = Format(console, kShownLines);
    if (shown != text->GetText()) text->SetText(std::move(shown));
}

void LogCountsView::Refresh(const Platform::LogConsole& console) {
    const Platform::Ref<Platform::Text>* texts[] = {&_infoText, &_warningText, &_errorText};
    for (size_t s = 0; s < _shown.size(); ++s) {
        const int count = console.LineCount(static_cast<Platform::LogSeverity>(s));
        // The stored counts begin at -1, which no real count equals, so the first refresh writes
        // even a 0.
        if (count == _shown[s]) continue;
        _shown[s] = count;
        if (Platform::Text* t = texts[s]->Get()) t->SetText(std::to_string(count));
    }
}

}  // namespace Admin
