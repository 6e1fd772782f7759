#pragma once

#include <cstdint>

#include "engine/Engine.h"

// One of the five balances along the top of the screen, with its last change rising beside it.
class CurrencyCounter : public Behaviour {
public:
    static void Describe(Schema<CurrencyCounter>& schema);

    // The record calls this after every change of the balance.
    void UpdateText();
    // A short swell, for an income.
    void Pop();

    void OpenWindow() { SetActive(true); }
    // Once shown, a counter stays.
    void CloseWindow() {}

protected:
    virtual int64_t Balance() const = 0;
    virtual bool AlwaysFadesIn() const { return false; }

private:
    void AnimateChange();
    void FadeChange(float from, float to);
    void hide() { FadeChange(1, 0); }

    int64_t m_iOldPoint = 0;
    double m_fLastUpdateTime = 0;
    bool m_isFirstOpen = true;

    Node* m_PointRoot = nullptr;
    Label* m_PointLabel = nullptr;
    Label* m_AddLabel = nullptr;
    Node* m_AddLabelPanel = nullptr;
};

class PointWindow : public CurrencyCounter {
    int64_t Balance() const override;
};

class JewelWindow : public CurrencyCounter {
    int64_t Balance() const override;
    bool AlwaysFadesIn() const override { return true; }
};

class RunePointWindow : public CurrencyCounter {
    int64_t Balance() const override;
};

class WeaponPointWindow : public CurrencyCounter {
    int64_t Balance() const override;
};

class AngelPointWindow : public CurrencyCounter {
    int64_t Balance() const override;
};
