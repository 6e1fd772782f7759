/*
 * Lets layouts name the shops, the draw and the windows that show their results.
 */
#include "app/classes/Classes.h"

#include "modes/shop/BlackMarketWindow.h"
#include "modes/shop/EventShopResultWindow.h"
#include "modes/shop/EventShopWindow.h"
#include "modes/shop/GotchaResultWindow.h"
#include "modes/shop/GotchaWindow.h"
#include "modes/shop/ShopManager.h"
#include "modes/shop/ShopWindow.h"

void AddShopClasses(ClassRegistry& classes) {
    classes.ADD_CLASS(GotchaWindow);
    classes.ADD_CLASS(ShopManager);
    classes.ADD_CLASS(GotchaResultWindow);
    classes.ADD_CLASS(EventShopWindow);
    // The slots for the event shop, the shop and the black market have no headers of their own;
    // each stands right after its window here.
    classes.ADD_CLASS(EventShopSlot);
    classes.ADD_CLASS(EventShopResultWindow);
    classes.ADD_CLASS(ShopWindow);
    classes.ADD_CLASS(ShopSlot);
    classes.ADD_CLASS(BlackMarketWindow);
    classes.ADD_CLASS(BlackMarketSlot);
}
