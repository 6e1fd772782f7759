#pragma once

#include <array>

#include "engine/Engine.h"

// Blur is a switch that turns the blur off.
enum class OptionTypeIndex { BGM, SoundFx, Blur };

// The three switches that live on the device, and the screen that leads to everything about the account.
class OptionWindow : public Behaviour {
public:
    static void Describe(Schema<OptionWindow>& schema);

    void LoadOptionStateFile();
    bool GetOptionOnOffState(OptionTypeIndex _OptionTypeIndex) const;

    void OpenWindow();
    void CloseWindow();
    void UpdateWindow();

    void ClickBgm();
    void ClickSound();
    void ClickBlurOff();
    void ClickLevelRewardBtn();
    void ClickSelectLanguageBtn();
    void ClickShowIntro();
    void ClickChangeNickNameBtn();
    void ClickRecom();
    void ClickEmailBtn();
    void ClickAdsBtn();
    void ClickUpgrade();
    void ClickCafe();
    void ClickReset();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    void StoreSwitch(OptionTypeIndex option, const Toggle& toggle);
    void SaveOptionState() const;
    std::string GetOptionStateString() const;

    std::array<int, 3> m_OptionState{1, 1, 0};

    Toggle* m_BGMToggle = nullptr;
    Toggle* m_SoundToggle = nullptr;
    Toggle* m_BlurOffToggle = nullptr;
    Label* m_NeedLevelLabel = nullptr;
    Label* m_LevelRewardPetCardCntLabel = nullptr;
    Label* m_LevelRewardWeaponCardCntLabel = nullptr;
    Button* m_LevelRewardBtn = nullptr;
    Node* m_CafeBtnObj = nullptr;
};
