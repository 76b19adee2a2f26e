#pragma once

#include <stdexcept>

// Thrown by a reader that refuses its file. what() is the line for the user.
struct BadInput : std::runtime_error {
    using std::runtime_error::runtime_error;
};
