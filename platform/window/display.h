// The connection to the user's desktop.
#pragma once

// Starts SDL's video; false if there is no display that a person could see.
bool connect_to_display();
