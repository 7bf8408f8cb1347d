/*
 * Fills a statistics line from an InfoGamestat, either with two values or with a single one. The
 * overloads taking an enum look the gamestat up and forward to those taking the object. Setup
 * writes the value since the reset and the best value, then places the crown from the width of the
 * text just written. SetupOneValue leaves the crown where it is and only switches it on or off.
 */
#include "ui/UIGamestat.h"

#include "data/InfoText.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "ui/CoreUIManager.h"
#include "utils/ICoreGame.h"

namespace Core {

namespace {

std::string LocalizedName(const TypeOfText& text) {
    // A line without a text gets an empty name and no lookup is made.
    if (text.IsNone()) return {};
    return text.IsStandard() ? InfoText::GetTextLocalizedFrom(text.valStandard) : InfoText::GetTextLocalizedFrom(text.valCustom);
}

void Write(const Platform::Ref<Platform::Text>& txt, std::string value, Platform::Color color) {
    if (Platform::Text* t = txt.Get()) {
        t->SetText(std::move(value));
        t->SetColor(color);
    }
}

void Paint(const Platform::Ref<Platform::Text>& txt, Platform::Color color) {
    if (Platform::Text* t = txt.Get()) t->SetColor(color);
}

// The interactive canvas's scale along x: one canvas unit in world units.
float InteractiveCanvasScale() {
    ICoreGame* game = ICoreGame::Instance();
    CoreUIManager* screens = game ? game->UIManager.Get() : nullptr;
    Platform::Canvas* canvas = screens ? screens->canvasInteractive.Get() : nullptr;
    // Without a game, screen manager or canvas the scale counts as 1, so the crown's offset stays
    // in unscaled units.
    return canvas ? canvas->Tf().LocalScale().x : 1.0f;
}

}  // namespace

void UIGamestat::SetName(const InfoGamestat& iGamestat) {
    if (Platform::Text* t = _txtName.Get()) t->SetText(LocalizedName(iGamestat.text));
}

void UIGamestat::Setup(EnumGamestatTypeStd gameStat) { Setup(InfoGamestat::GetGameStat(gameStat)); }

void UIGamestat::Setup(InfoGamestat& iGamestat) {
    Init();
    SetName(iGamestat);
    // One colour serves both values and the crown, so a new record highlights them together.
    const Platform::Color color = iGamestat.IsNewMaxRecord() ? _colRecord : _colNormal;
    Write(_txtValue, iGamestat.FormatMyValue(iGamestat.ValueMaxSinceReset()), color);
    Write(_txtBestValue, iGamestat.FormatMyValue(iGamestat.ValueMax()), color);
    if (Platform::Image* crown = _imgCrown.Get()) crown->SetColor(color);
    // Has to follow the writing of the best value, whose rendered width sets the crown's position.
    PlaceCrown();
    // Called last, so nothing it changes in the gamestat can affect the record check or the values
    // drawn above.
    iGamestat.OnUIShown();
}

void UIGamestat::PlaceCrown() {
    Platform::Image* crown = _imgCrown.Get();
    const Platform::Text* best = _txtBestValue.Get();
    if (!crown || !best) return;
    // Beside the text as drawn, whatever its rectangle: the rendered width follows the value.
    const float offset = InteractiveCanvasScale() * (best->RenderedWidth() * 0.5f + kCrownGap);
    // With a text 100 wide and a scale of 0.5 the offset is 0.5 * (50 + 19) = 34.5 world units to
    // the right of the text's position.
    crown->Tf().SetPosition(best->Tf().Position() + Platform::Vec3::Right() * offset);
}

void UIGamestat::SetupOneValue(EnumGamestatTypeStd gameStat, EnumGameStatOneValueType type) {
    SetupOneValue(InfoGamestat::GetGameStat(gameStat), type);
}

void UIGamestat::SetupOneValue(InfoGamestat& iGamestat, EnumGameStatOneValueType type) {
    SetName(iGamestat);
    switch (type) {
        case EnumGameStatOneValueType::Best:
            Write(_txtValue, iGamestat.FormatMyValue(iGamestat.ValueMax()), _colRecord);
            Paint(_txtName, _colRecord);
            if (Platform::Image* crown = _imgCrown.Get()) crown->SetEnabled(true);
            break;
        case EnumGameStatOneValueType::Cumulated:
            Write(_txtValue, iGamestat.FormatMyValue(iGamestat.ValueCumulated()), _colNormal);
            Paint(_txtName, _colNormal);
            if (Platform::Image* crown = _imgCrown.Get()) crown->SetEnabled(false);
            break;
        // Only the name has been written at this point; value, colours and crown keep what they
        // had.
        case EnumGameStatOneValueType::None: break;
    }
}

}  // namespace Core
