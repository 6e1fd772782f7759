/*
 * Lets layouts name the mailbox with its list slot, the message window and the friend code window.
 */
#include "app/classes/Classes.h"

#include "lobby/mail/FriendCodeWindow.h"
#include "lobby/mail/MailBoxWindow.h"
#include "lobby/mail/SendMessageWindow.h"

void AddMailClasses(ClassRegistry& classes) {
    classes.ADD_CLASS(SendMessageWindow);
    classes.ADD_CLASS(MailBoxWindow);
    classes.ADD_CLASS(FriendCodeWindow);
    classes.ADD_CLASS(MailBoxListSlot);
}
