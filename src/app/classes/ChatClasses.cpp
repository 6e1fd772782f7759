/*
 * Lets layouts name the chat window, its normal and clan tabs, and a clan chat line.
 */
#include "app/classes/Classes.h"

#include "lobby/chat/ChatTab.h"
#include "lobby/chat/ChatWindow.h"

void AddChatClasses(ClassRegistry& classes) {
    classes.ADD_CLASS(ChatWindow);
    classes.ADD_CLASS(NormalChatting_Window);
    classes.ADD_CLASS(ClanChatting_Window);
    classes.ADD_CLASS(ClanChatLine);
}
