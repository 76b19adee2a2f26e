// The keyboard. Keys wait in one queue, in the order typed, whichever call reads them.
// A key word holds the scan code in its high byte and the character, or 0, in its low byte.
#pragma once

inline constexpr int read_key = 0; // takes the next key word, waiting for one if need be
inline constexpr int peek_key = 1; // the next key word, left in the queue; 0 if there is none
int bioskey(int command);

// Takes the next character, waiting for one if need be. A key without a character comes in two
// calls: first 0, then its scan code.
int getch();

// Nonzero if getch would not have to wait.
int kbhit();
