#include "app/classes/Classes.h"

void AddDormantClasses(ClassRegistry&) {}
