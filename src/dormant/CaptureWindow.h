#pragma once

#include <filesystem>

#include "engine/Engine.h"

struct SharedFile;

// Takes a picture of the screen, shows it, and saves or shares it. Its twin uses the same panel and buttons, so the
// buttons act only for the one that is open.
class CaptureWindow : public Behaviour {
public:
    static void Describe(Schema<CaptureWindow>& schema);

    void InitGUI();
    void OpenWindow();
    void CloseWindow();

    // The picture is taken at the end of the frame.
    void CaptureScreen();
    void ClickSaveBtn();
    void ClickShareBtn();

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;
    bool nowCapturing = false;

protected:
    // {0} is the time.
    virtual std::string_view FileNamePattern() const { return "frostcup {0}.png"; }
    virtual SharedFile Presented(const std::filesystem::path& file) const;

private:
    Routine RenderToTexture();
    bool WritePicture(const std::filesystem::path& file) const;

    std::shared_ptr<const Image> m_screenShot;
    Texture* _uitextureScreenshot = nullptr;
};

class DateCaptureWindow : public CaptureWindow {
    std::string_view FileNamePattern() const override { return "Pomelia's {0}.png"; }
    SharedFile Presented(const std::filesystem::path& file) const override;
};
