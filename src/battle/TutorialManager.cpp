/*
 * Stores the seen flags as one line of numbers, matched to stories purely by row order. Reordering
 * the story table would hand saved flags to other stories.
 */
#include "battle/TutorialManager.h"

#include "core/FileIO.h"
#include "core/Game.h"
#include "core/NumberList.h"

namespace {

constexpr std::string_view FileName = "tutorial01";

}  // namespace

void TutorialManager::LoadShowStateFile() {
    std::vector<int> flags;
    if (!DotSplit(flags, Main::m_FileIO->readStringFromFile(FileName).value_or(""))) {
        return Log::Warning("The file {0} is damaged", FileName);
    }
    auto flag = flags.begin();
    for (StoryTable& story : Main::m_GameTableManager->m_STT) {
        // Stories beyond the end of a shorter file keep the flag they have.
        if (flag != flags.end()) story.m_isSaw = *flag++;
    }
}

void TutorialManager::SaveShowState() const {
    std::string line;
    for (const StoryTable& story : Main::m_GameTableManager->m_STT) {
        // Three stories with only the first seen give "1,0,0".
        line += (line.empty() ? "" : ",") + ToText(story.m_isSaw);
    }
    Main::m_FileIO->writeStringToFile(line, FileName);
}
