/*
 * Lets layouts name the windows for looking through items and those for refining them.
 */
#include "app/classes/Classes.h"

#include "growth/items/ItemInfoWindow.h"
#include "growth/items/ItemInvenWindow.h"
#include "growth/items/ItemListSlot.h"
#include "growth/items/RefinePreviewWindow.h"
#include "growth/items/RefineResultWindow.h"
#include "growth/items/RefineWindow.h"

void AddItemsClasses(ClassRegistry& classes) {
    classes.ADD_CLASS(ItemListSlot);
    classes.ADD_CLASS(ItemInfoWindow);
    classes.ADD_CLASS(ItemInvenWindow);
    classes.ADD_CLASS(RefineWindow);
    classes.ADD_CLASS(RefineResultWindow);
    classes.ADD_CLASS(RefinePreviewWindow);
    classes.ADD_CLASS(ItemListSlot);
    // This slot has no header named after it; it comes in with the refining windows, so their
    // includes serve it too.
    classes.ADD_CLASS(RefineResultSlot);
}
