#pragma once

#include "engine/Engine.h"

struct ItemTable;

// Spends one item to put one of the two daily box counts back to the day's allowance.
class BoxRefillWindow : public Behaviour {
public:
    static void Describe(Schema<BoxRefillWindow>& schema);

    void OpenWindow(ItemTable* item);
    void CloseWindow();
    void ClickResetBox();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    virtual int& BoxesLeft() const = 0;

    ItemTable* m_pMIT = nullptr;

    Label* m_ChangeLabel = nullptr;
};

class ResetBoxWindow : public BoxRefillWindow {
    int& BoxesLeft() const override;
};

class ResetRaidBoxWindow : public BoxRefillWindow {
    int& BoxesLeft() const override;
};
