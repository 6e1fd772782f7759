#pragma once

// Whether the player holds at least one of the item at that table position. If not, a notice says so.
bool RequireItem(int tablePosition);
