/*
 * Takes a picture at the end of a frame, keeps it in memory and writes it to a file on request.
 * CaptureScreen starts RenderToTexture, which stores the picture that OpenWindow shows and
 * WritePicture encodes. Saving and sharing both go through WritePicture and go on only if it
 * succeeds. The derived window changes the file name and the texts that go with a shared picture,
 * and nothing else.
 */
#include "dormant/CaptureWindow.h"

#include <ctime>

#include "core/Game.h"
#include "dormant/Wiring.h"
#include "platform/LocalFiles.h"
#include "platform/Platform.h"

namespace {

constexpr int GameName = 20000;

std::string LocalTimeText() {
    const std::time_t now = ToInt64(Time::Now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    // The text has 19 characters for a four-digit year, so it fits with its terminator. It has no
    // colon or slash and can be part of a file name.
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d-%H-%M-%S", &local)};
}

}  // namespace

void CaptureWindow::Describe(Schema<CaptureWindow>& schema) {
    schema.OPTIONAL_FIELD(m_MainPanel).OPTIONAL_FIELD(_uitextureScreenshot);
    schema.HANDLER(InitGUI).HANDLER(OpenWindow).HANDLER(CloseWindow).HANDLER(ClickSaveBtn).HANDLER(ClickShareBtn);
}

void CaptureWindow::InitGUI() {
    if (m_MainPanel) return;
    Wire(m_MainPanel, 1700);
    Wire(_uitextureScreenshot, 1702);
    IDManager::SetButtonEvent(1701, *this, "CloseWindow");
    IDManager::SetButtonEvent(1703, *this, "ClickSaveBtn");
    IDManager::SetButtonEvent(1704, *this, "ClickShareBtn");
}

void CaptureWindow::OpenWindow() {
    // Shows the last finished picture. One still being taken replaces it when RenderToTexture
    // ends.
    _uitextureScreenshot->SetImage(m_screenShot);
    ShowWindow(*this);
}

void CaptureWindow::CloseWindow() {
    HideWindow(*this);
}

void CaptureWindow::CaptureScreen() {
    // Stays true until the new picture is stored, and until then m_screenShot is still the
    // previous one.
    nowCapturing = true;
    StartRoutine(RenderToTexture());
}

Routine CaptureWindow::RenderToTexture() {
    co_await EndOfFrame{};
    // Each capture makes a new Image and leaves the old one unchanged for whoever still shares it.
    m_screenShot = std::make_shared<Image>(Scene::Current().Capture());
    _uitextureScreenshot->SetImage(m_screenShot);
    nowCapturing = false;
}

bool CaptureWindow::WritePicture(const std::filesystem::path& file) const {
    // A closed window or a missing picture fails silently; only a failed write is logged.
    if (!m_isVisible || !m_screenShot || m_screenShot->pixels.empty()) return false;
    std::string error;
    if (ReplaceFile(file, m_screenShot->EncodePng(), error)) return true;
    Log::Error("The picture was not written: {0}", error);
    return false;
}

void CaptureWindow::ClickSaveBtn() {
    // The time goes down to the second, so two saves within one second get the same name.
    const std::string name = Format(FileNamePattern(), LocalTimeText());
    if (WritePicture(Main::m_Platform->dataDirectory / name)) ShowNotice(Text::PictureSaved, name);
}

void CaptureWindow::ClickShareBtn() {
    // The name is fixed, so each share writes over the picture shared before.
    const std::filesystem::path file = Main::m_Platform->CacheDirectory() / "shared img.png";
    if (WritePicture(file)) Main::m_Platform->share->Share(Presented(file));
}

SharedFile CaptureWindow::Presented(const std::filesystem::path& file) const {
    return {file, ErrorList::GetErrorText(GameName), ErrorList::GetErrorText(GameName)};
}

SharedFile DateCaptureWindow::Presented(const std::filesystem::path& file) const {
    return {file, "Pomelia's Gownhall", Main::m_Platform->Edition().storePage};
}
