#pragma once

#include "engine/Engine.h"

// An earlier bar of currencies. Only its gold is ever filled in.
class GoldPanel : public Behaviour {
public:
    static void Describe(Schema<GoldPanel>& schema);

    void InitGUI();
    void OpenWindow();
    void CloseWindow();
    void SetPoint(int points) { m_PointLabel->SetText(ToText(points)); }

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    Label* m_NickNameLabel = nullptr;
    Label* m_JewelLabel = nullptr;
    Label* m_PointLabel = nullptr;
};

// Tries the platform's sign-in, and lists the outcomes.
class LoginManager : public Behaviour {
public:
    static void Describe(Schema<LoginManager>& schema);

    void OnBtnLoginClicked();
    // Saves and quits, as the quit prompt does.
    static void OnBtnQuitClicked();

private:
    void Start() override;
    void Report(bool isSignedIn);

    Label* txtLog = nullptr;
};

// Shows the latest line of the log while it is active.
class LogCallback : public Behaviour {
public:
    static void Describe(Schema<LogCallback>& schema);

private:
    void OnEnable() override;
    void OnDisable() override { m_Subscription.reset(); }
    void HandleLog(std::string_view message, std::string_view stackTrace);

    Log::Subscription m_Subscription;
    Label* output = nullptr;
    Label* stack = nullptr;
};

class DeviceID : public Behaviour {
public:
    static void Describe(Schema<DeviceID>& schema);

private:
    void Start() override;

    Label* m_IDLabel = nullptr;
};
