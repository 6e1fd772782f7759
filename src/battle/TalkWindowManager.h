#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"

// One side of the story's screen: a portrait, its name and what it says.
class TalkWindowRightFace : public Behaviour {
public:
    static void Describe(Schema<TalkWindowRightFace>& schema);

    void ShowWindow(bool isShow) { SetActive(isShow); }
    bool isShow() const { return GetNode().IsActive(); }

    Label* m_Speech = nullptr;
    Label* m_CharName = nullptr;
    Node* m_NPCTalkSortOrderController = nullptr;  // Holds the portrait.
};

// What the script's lines have set so far. A value holds for the following pages too.
struct TalkWindowState {
    static constexpr int NoSpeaker = -1;

    void Reset() { *this = {}; }

    int m_CharIndex = 0;  // A key of the talk table.
    int m_CharSide = 1;
    std::string m_Speech;
    std::string m_LoadFileName;  // A model that the next page adds to the scene.
};

// Plays a story, one page for each tap. A script is a list of "key=value" lines, and each "speech" line ends a page.
class TalkWindowManager : public Behaviour {
public:
    static void Describe(Schema<TalkWindowManager>& schema);

    // The fight waits until the story is over. An empty script opens nothing.
    void OpenWindow(const std::vector<std::string>& script, int bgIndex);
    void CloseWindow();
    void ClickBtn() { ShowNextSpeech(); }

    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;

private:
    void ShowNextSpeech();
    // False when the script has no speech left.
    bool ReadPage();
    // False for a value that the key cannot take.
    bool ApplyLine(std::string_view key, std::string_view value);
    void ChooseSide();
    void ShowSpeaker();
    void AddPendingAnimation();
    static void AttachFaceObj(int charIndex, Node& holder);

    std::vector<std::string> m_CurTalkList;
    size_t m_CurCTT_SubIndex = 0;  // The next line to read.
    TalkWindowState m_TalkWindowState;
    std::optional<int> m_OldCharIndex;  // The last page's speaker.
    int m_BgIndex = 0;

    std::array<TalkWindowRightFace*, 2> m_TalkWindowRightFace{};
    Node* m_TalkBoxFrameObj = nullptr;
    Node* m_AnimationRoot = nullptr;
    Sprite* m_BGSprite = nullptr;
};
