/*
 * Plays a story script page by page over the paused fight. OpenWindow copies the script, rewinds
 * the cursor and shows the first page; after that, each tap reads on to the next "speech" line.
 * The lines on the way change a page state that carries over, and only then are the side, the new
 * model and the portrait worked out from it. When no speech is left, the window closes itself and
 * clears the talking flag it set on StageManager.
 */
#include "battle/TalkWindowManager.h"

#include "battle/StageManager.h"
#include "core/Game.h"
#include "core/SFXManager.h"
#include "ui/IDManager.h"

void TalkWindowRightFace::Describe(Schema<TalkWindowRightFace>& schema) {
    schema.FIELD(m_Speech).FIELD(m_CharName).FIELD(m_NPCTalkSortOrderController);
}

void TalkWindowManager::Describe(Schema<TalkWindowManager>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_TalkWindowRightFace).FIELD(m_TalkBoxFrameObj).FIELD(m_AnimationRoot);
    schema.FIELD(m_BGSprite).HANDLER(ClickBtn);
}

void TalkWindowManager::OpenWindow(const std::vector<std::string>& script, int bgIndex) {
    // A story that is already showing is never replaced by a second call.
    if (m_isVisible || script.empty()) return;
    m_BgIndex = bgIndex;
    m_CurTalkList = script;
    m_CurCTT_SubIndex = 0;
    // Without a former speaker, ChooseSide leaves the first page on the side that the script or
    // the default gives.
    m_OldCharIndex.reset();
    m_TalkWindowState.Reset();
    Main::m_StageManager->m_isTalking = true;
    ShowWindow(*this);
    ShowNextSpeech();
}

// The models and both portraits are removed here, or they would still be there when the next story
// opens.
void TalkWindowManager::CloseWindow() {
    HideWindow(*this);
    Main::m_StageManager->m_isTalking = false;
    IDManager::ClearSubObj(*m_AnimationRoot);
    for (TalkWindowRightFace* face : m_TalkWindowRightFace) IDManager::ClearSubObj(*face->m_NPCTalkSortOrderController);
}

void TalkWindowManager::ShowNextSpeech() {
    if (!ReadPage()) return CloseWindow();
    Main::m_SFXManager->PlaySound("talknext_touch");
    // The side must be settled first, since ShowSpeaker uses it to pick the face to fill.
    ChooseSide();
    AddPendingAnimation();
    ShowSpeaker();
}

bool TalkWindowManager::ReadPage() {
    while (m_CurCTT_SubIndex < m_CurTalkList.size()) {
        // The cursor moves on before the line is applied, so a bad line is passed over once and
        // cannot hold up the story.
        const std::string_view line = m_CurTalkList[m_CurCTT_SubIndex++];
        const size_t equals = line.find('=');
        const std::string_view key = Trim(line.substr(0, equals));
        // Only the first equals sign splits, so "speech=a=b" says "a=b". The key is trimmed but
        // the value keeps its spaces, and a line without the sign is a key with an empty value.
        const std::string_view value = equals == line.npos ? "" : line.substr(equals + 1);
        if (!ApplyLine(key, value)) Log::Warning("Skipped a story line with a bad value: {0}", line);
        if (key == "speech") return true;
    }
    return false;
}

// Any other key, such as "setaniname" or "mustNeedAction", is allowed and has no effect.
bool TalkWindowManager::ApplyLine(std::string_view key, std::string_view value) {
    TalkWindowState& page = m_TalkWindowState;
    const std::optional<int> number = Parse<int>(value);
    if (key == "speech") {
        page.m_Speech = value;
    } else if (key == "loadanifile") {
        page.m_LoadFileName = value;
    } else if (key == "charside") {
        // An empty optional differs from both numbers, so text that is no number is refused here
        // too, and the index into the two faces stays 0 or 1.
        if (number != 0 && number != 1) return false;
        page.m_CharSide = *number;
    } else if (key == "charindex") {
        if (!number) return false;
        page.m_CharIndex = *number;
    } else if (key == "bg") {
        if (!number) return false;
        // The line only says when; which picture is the opener's choice.
        m_BGSprite->SetSprite(Format("bg{0}", m_BgIndex));
    }
    // The value of "charstate" is checked but not kept.
    return key != "charstate" || number;
}

// A new speaker takes the other side, even right after a "charside" line.
void TalkWindowManager::ChooseSide() {
    TalkWindowState& page = m_TalkWindowState;
    // Speaker 5 after speaker 3 on side 1 moves to side 0. The same speaker again stays put.
    if (m_OldCharIndex && m_OldCharIndex != page.m_CharIndex) page.m_CharSide = 1 - page.m_CharSide;
    m_OldCharIndex = page.m_CharIndex;
}

void TalkWindowManager::AddPendingAnimation() {
    // Taking the name out of the state adds the model once, although the other values last into
    // later pages.
    const std::string name = std::exchange(m_TalkWindowState.m_LoadFileName, {});
    if (name.empty()) return;
    Node& holder = m_AnimationRoot->AddChild();
    holder.Wake();
    PlaceModel(holder, name);
}

void TalkWindowManager::ShowSpeaker() {
    const TalkWindowState& page = m_TalkWindowState;
    const TalkTable* speaker = Main::m_GameTableManager->Find_TKT_Table(page.m_CharIndex);
    TalkWindowRightFace& current = *m_TalkWindowRightFace[page.m_CharSide];
    current.m_CharName->SetText(speaker ? speaker->CharName.Get() : "");
    current.m_Speech->SetText(page.m_Speech);
    IDManager::ClearSubObj(*current.m_NPCTalkSortOrderController);
    AttachFaceObj(page.m_CharIndex, *current.m_NPCTalkSortOrderController);

    // An empty speech hides the box and both faces, which leaves a page with only the picture and
    // its models.
    const bool isSpeaking = !page.m_Speech.empty();
    m_TalkBoxFrameObj->SetActive(isSpeaking);
    for (TalkWindowRightFace* face : m_TalkWindowRightFace) face->ShowWindow(isSpeaking && face == &current);
}

void TalkWindowManager::AttachFaceObj(int charIndex, Node& holder) {
    if (charIndex == TalkWindowState::NoSpeaker) return;
    const TalkTable* speaker = Main::m_GameTableManager->Find_TKT_Table(charIndex);
    if (speaker && !speaker->ImageFileName.empty()) PlaceModel(holder, speaker->ImageFileName);
}
