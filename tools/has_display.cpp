// Status 0 if the programs could open a window here. ./run asks before it starts one.
#include "platform/window/display.h"

int main() {
    return connect_to_display() ? 0 : 1;
}
