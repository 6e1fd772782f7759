/*
 * Looks the language up in the user data anew on each call.
 */
#include "core/tables/LocalText.h"

#include "core/Main.h"
#include "core/record/UserData.h"

int SelectedLanguage() {
    return Main::m_UserData->m_SelectedLanguageIndex;
}
