/*
 * Keeps one message table for the whole program, which loading fills and the lookups read.
 */
#include "core/tables/ErrorList.h"

#include "core/tables/MessageTable.h"
#include "core/tables/TableReader.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "ui/IDManager.h"

namespace ErrorList {

namespace {

MessageTable m_ErrorList;

}  // namespace

void Load_ErrorListFile(std::string_view fileName) {
    TableReader reader;
    m_ErrorList.Append(reader, fileName);
    if (reader.Error()) Log::Error("{0}", *reader.Error());
}

void Clear() {
    m_ErrorList = {};
}

const std::string& GetErrorText(int index) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    const LocalText* text = m_ErrorList.Find(index);
    return text ? text->Get() : none;
}

void InitVoidDefaultText() {
    for (int id = FirstCaption; id <= LastCaption; ++id) {
        // Numbers without a label are passed over; a label whose number has no text is emptied.
        if (Label* label = IDManager::FindInID<Label>(id)) label->SetText(GetErrorText(id));
    }
}

}  // namespace ErrorList
