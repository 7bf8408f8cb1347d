#pragma once
// One line of a statistics list: a gamestat's localized name with its values, in the record colour
// and with a crown beside the best value when the gamestat has just set a record.
#include "data/EnumGamestatTypeStd.h"
#include "data/InfoGamestat.h"
#include "platform/math/Vec.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/BaseUIElement.h"

namespace Core {

enum class EnumGameStatOneValueType { None = 0, Best = 1, Cumulated = 2 };

class UIGamestat : public BaseUIElement {
public:
    // Authored.
    Platform::Ref<Platform::Text> _txtName;
    Platform::Ref<Platform::Text> _txtRecord;
    Platform::Ref<Platform::Text> _txtValue;
    Platform::Ref<Platform::Text> _txtBestValue;
    Platform::Color _colNormal = Platform::Color::White();
    Platform::Color _colRecord{1, 0.8f, 0.2f, 1};
    Platform::Ref<Platform::Image> _imgCrown;

    // The gamestat this line shows; kept for the life of the line.
    InfoGamestat* GamestatLinked = nullptr;

    // The value since the last reset and the all-time best.
    void Setup(EnumGamestatTypeStd gameStat);
    void Setup(InfoGamestat& iGamestat);
    // One value: the best in the record colour with the crown, or the cumulated total without.
    void SetupOneValue(EnumGamestatTypeStd gameStat, EnumGameStatOneValueType type);
    void SetupOneValue(InfoGamestat& iGamestat, EnumGameStatOneValueType type);

    // Pixels between the best value's right edge and the crown's centre, before the canvas scale.
    static constexpr float kCrownGap = 19;

private:
    void SetName(const InfoGamestat& iGamestat);
    void PlaceCrown();
};

}  // namespace Core
