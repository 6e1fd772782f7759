/*
 * A popup template that carries the item, the phases and the payout, with a subclass for each kind
 * of gear that adds a slot to draw the item in. ClickDestoryBtn begins the dismantle and
 * DestoryingComplete ends it.
 */
#pragma once

#include "growth/gear/GearCard.h"
#include "growth/gear/GearWindow.h"

class ItemListSlot;
class WeaponSlot;

// Shows what an item would give back, and dismantles it behind a short gauge.
template <class Kind>
class DestoryResultWindow : public GearWindow {
public:
    static void Describe(Schema<DestoryResultWindow>& schema);

    void OpenWindow(std::shared_ptr<typename Kind::Owned> item);
    // A dismantle that is under way is finished first, so that none outlives its popup.
    void CloseWindow() override;
    // Needs m_Item, which OpenWindow sets first.
    void UpdateWindow();

    void ClickDestoryBtn();
    void DestoryingComplete();

protected:
    // Shared, so the item outlives its removal from the player's gear while the popup still holds
    // it.
    std::shared_ptr<typename Kind::Owned> m_Item;

private:
    // Passed through in this order; OpenWindow goes back to Ready.
    enum class Phase { Ready, Dismantling, Done };

    // Called by UpdateWindow, with m_Item already set, to fill the subclass's own slot.
    virtual void ShowItem() = 0;
    void Enter(Phase phase);

    // Changed through Enter, so that the visible parts match it.
    Phase m_Phase = Phase::Ready;

    Label* m_NameLabel = nullptr;
    ItemListSlot* m_ResourceItemSlot = nullptr;
    Label* m_PointsLabel = nullptr;
    Node* m_OfferObj = nullptr;  // The item and the button.
    Node* DestoryingRoot = nullptr;
    ProgressBar* m_DestringGauge = nullptr;
    Node* m_ResultItemObj = nullptr;
};

class DestoryWeaponResultWindow : public DestoryResultWindow<WeaponKind> {
public:
    static void Describe(Schema<DestoryWeaponResultWindow>& schema);

private:
    void ShowItem() override;

    WeaponSlot* m_DestoryWeaponSlot = nullptr;
};

class DestoryEquipResultWindow : public DestoryResultWindow<EquipKind> {
public:
    static void Describe(Schema<DestoryEquipResultWindow>& schema);

private:
    void ShowItem() override { m_DestoryEquipSlot->SetData(m_Item); }

    EquipInvenSlot* m_DestoryEquipSlot = nullptr;
};

class DestoryAngelResultWindow : public DestoryResultWindow<AngelKind> {
public:
    static void Describe(Schema<DestoryAngelResultWindow>& schema);

private:
    void ShowItem() override { m_DestoryAngelSlot->SetData(m_Item); }

    AngelInvenSlot* m_DestoryAngelSlot = nullptr;
};
