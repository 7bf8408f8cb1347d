/*
 * Replaces the string of the Text beside each LocalizedText with the entry for its textType; a
 * label with type None, no Text or no CoreData instance keeps its string.
 */
#include "ui/LocalizedText.h"

#include "data/CoreData.h"
#include "data/InfoText.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace Core {

void LocalizedText::Localize() {
    Platform::Text* text = Object().Get<Platform::Text>();
    if (!text || textType == EnumTextType::None || !CoreData::Instance()) return;
    text->SetText(InfoText::GetTextLocalizedFrom(textType));
}

void LocalizedText::LocalizeAll(const Platform::SceneObject& root) {
    for (LocalizedText* label : root.GetAllInChildren<LocalizedText>(true)) label->Localize();
}

}  // namespace Core
