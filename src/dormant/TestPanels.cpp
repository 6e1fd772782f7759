/*
 * Holds four small, independent panels: a currency bar, a sign-in trial, a view of the latest log
 * line and a device id label. The bar is wired by number in InitGUI, which must precede
 * OpenWindow; the others list their labels in the schema. Sign-in outcomes reach Report either at
 * once or through a callback.
 */
#include "dormant/TestPanels.h"

#include "core/Main.h"
#include "core/record/UserData.h"
#include "dormant/Wiring.h"
#include "platform/Platform.h"

void GoldPanel::Describe(Schema<GoldPanel>& schema) {
    schema.OPTIONAL_FIELD(m_MainPanel).OPTIONAL_FIELD(m_NickNameLabel);
    schema.OPTIONAL_FIELD(m_JewelLabel).OPTIONAL_FIELD(m_PointLabel);
    schema.HANDLER(InitGUI).HANDLER(OpenWindow).HANDLER(CloseWindow);
    ListIdleHandler(schema, "ClickAddGoldBtn");
}

void GoldPanel::InitGUI() {
    if (m_MainPanel) return;
    Wire(m_MainPanel, 200);
    Wire(m_NickNameLabel, 201);
    Wire(m_JewelLabel, 202);
    Wire(m_PointLabel, 204);
    IDManager::SetButtonEvent(203, *this, "ClickAddGoldBtn");
}

void GoldPanel::OpenWindow() {
    m_MainPanel->SetActive(m_isVisible = true);
}

void GoldPanel::CloseWindow() {
    // The panel is touched only if it was open, so closing before InitGUI does not go through a
    // null pointer.
    if (std::exchange(m_isVisible, false)) m_MainPanel->SetActive(false);
}

void LoginManager::Describe(Schema<LoginManager>& schema) {
    schema.FIELD(txtLog).HANDLER(OnBtnLoginClicked).HANDLER(OnBtnQuitClicked);
}

void LoginManager::Start() {
    Main::m_Platform->signIn->Activate();
}

void LoginManager::OnBtnLoginClicked() {
    SignIn& signIn = *Main::m_Platform->signIn;
    // A player who is already signed in is reported at once, without a second attempt.
    if (signIn.IsAuthenticated()) return Report(true);
    // The callback keeps a pointer to this object, which must still exist when the answer arrives.
    signIn.Authenticate([this](bool success) { Report(success); });
}

void LoginManager::OnBtnQuitClicked() {
    Main::m_UserData->SaveData();
    Scene::Current().Quit();
}

void LoginManager::Report(bool isSignedIn) {
    const SignIn& signIn = *Main::m_Platform->signIn;
    const std::string failure = "로그인 실패";
    Log::Info("{0}", isSignedIn ? signIn.UserName() : failure);
    // Appends to the label, so earlier outcomes stay readable above the new one. The label gets
    // the user's id, while the log gets the name.
    txtLog->SetText(txtLog->Text() + (isSignedIn ? "id : " + signIn.UserId() : failure) + "\n");
}

void LogCallback::Describe(Schema<LogCallback>& schema) {
    schema.FIELD(output).FIELD(stack);
}

void LogCallback::OnEnable() {
    // The subscription lasts as long as m_Subscription holds it; OnDisable resets it. The stack is
    // taken inside the callback, while the logging call is still running.
    m_Subscription = Log::Subscribe([this](Log::Level, std::string_view line) { HandleLog(line, Log::StackTrace()); });
}

void LogCallback::HandleLog(std::string_view message, std::string_view stackTrace) {
    output->SetText(message);
    stack->SetText(stackTrace);
}

void DeviceID::Describe(Schema<DeviceID>& schema) {
    schema.FIELD(m_IDLabel);
}

void DeviceID::Start() {
    m_IDLabel->SetText(Main::m_Platform->deviceId);
}
