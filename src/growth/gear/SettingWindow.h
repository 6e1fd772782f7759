#pragma once

#include <array>

#include "growth/gear/GearCard.h"
#include "growth/gear/GearWindow.h"

// The deck of one character at a time.
template <class Kind>
class SettingWindow : public GearWindow {
public:
    static void Describe(Schema<SettingWindow>& schema);

    void OpenWindow();
    void CloseWindow() override;
    // Also recomputes the party's stats.
    void UpdateWindow();

    void ClickSlot1() { ShowCharacter(0); }
    void ClickSlot2() { ShowCharacter(1); }
    void ClickSlot3() { ShowCharacter(2); }
    void ClickSlot4() { ShowCharacter(3); }
    void ClickInvenBtn();

    // The shown character's run of the deck.
    std::span<int> ShownDeck() const {
        return Kind::Deck().subspan(m_CurShowDeckIndex * Kind::DeckSize, Kind::DeckSize);
    }

    int m_CurShowDeckIndex = 0;

private:
    void ShowCharacter(int character);
    // What the deck amounts to.
    virtual void ShowSummary() = 0;

    std::array<SettingSlot<Kind>*, Kind::DeckSize> m_SubWaeponSlot{};
    std::array<Toggle*, PartySize> m_SlotBtns{};
    Sprite* m_CharFaceSprite = nullptr;
};

class WeaponSettingWindow : public SettingWindow<WeaponKind> {
public:
    static void Describe(Schema<WeaponSettingWindow>& schema);

    void DeleteLine0() { DeleteLine(0); }
    void DeleteLine1() { DeleteLine(1); }
    void DeleteLine2() { DeleteLine(2); }
    void DeleteLine3() { DeleteLine(3); }
    void DeleteLine4() { DeleteLine(4); }

private:
    void DeleteLine(int line);
    // Also greys the buttons of the rows that hold nothing to clear.
    void ShowSummary() override;

    std::array<Label*, BuffType::Count> m_AddStatLabel{};
    std::array<Button*, WeaponKind::DeckSize / 5> m_DeleteLineBtns{};
};

class EquipSettingWindow : public SettingWindow<EquipKind> {
public:
    static void Describe(Schema<EquipSettingWindow>& schema);

private:
    void ShowSummary() override;

    std::array<Label*, ActiveSetsPerCharacter> m_ActiveSetNameAndExplain{};
    Node* m_NoSetNote = nullptr;
};
