#include "platform/window/sdl_keys.h"

#include <span>
#include <string_view>

namespace {

// The PC numbers its keys along the rows. Each run here starts at its first key's scan code.
struct KeyRun {
    int first_scan_code;
    std::string_view sdl_names; // SDL names these keys after their one US character
};

constexpr KeyRun printing_keys[] = {
    {0x02, "1234567890-="},
    {0x10, "QWERTYUIOP[]"},
    {0x1E, "ASDFGHJKL;'`"},
    {0x2B, "\\ZXCVBNM,./"},
};

struct NamedKey {
    SDL_Keycode code;
    host::Key key;
};

// Keys for which SDL sends no text. The function keys follow a rule and are not listed.
constexpr NamedKey textless_keys[] = {
    {SDLK_ESCAPE, {27, 0x01}},   {SDLK_BACKSPACE, {'\b', 0x0E}}, {SDLK_TAB, {'\t', 0x0F}},
    {SDLK_RETURN, {'\r', 0x1C}}, {SDLK_KP_ENTER, {'\r', 0x1C}},  {SDLK_HOME, {0, 0x47}},
    {SDLK_UP, {0, 0x48}},        {SDLK_PAGEUP, {0, 0x49}},       {SDLK_LEFT, {0, 0x4B}},
    {SDLK_RIGHT, {0, 0x4D}},     {SDLK_END, {0, 0x4F}},          {SDLK_DOWN, {0, 0x50}},
    {SDLK_PAGEDOWN, {0, 0x51}},  {SDLK_INSERT, {0, 0x52}},       {SDLK_DELETE, {0, 0x53}},
    {SDLK_F11, {0, 0x85}},       {SDLK_F12, {0, 0x86}},
};

// The keys of the numeric pad that move the cursor when they make no digit.
constexpr NamedKey pad_digit_keys[] = {
    {SDLK_KP_7, {0, 0x47}}, {SDLK_KP_8, {0, 0x48}},      {SDLK_KP_9, {0, 0x49}},
    {SDLK_KP_4, {0, 0x4B}}, {SDLK_KP_5, {0, 0x4C}},      {SDLK_KP_6, {0, 0x4D}},
    {SDLK_KP_1, {0, 0x4F}}, {SDLK_KP_2, {0, 0x50}},      {SDLK_KP_3, {0, 0x51}},
    {SDLK_KP_0, {0, 0x52}}, {SDLK_KP_PERIOD, {0, 0x53}},
};

constexpr NamedKey other_printing_keys[] = {
    {SDLK_SPACE, {' ', 0x39}},    {SDLK_KP_DIVIDE, {'/', 0x35}}, {SDLK_KP_MULTIPLY, {'*', 0x37}},
    {SDLK_KP_MINUS, {'-', 0x4A}}, {SDLK_KP_PLUS, {'+', 0x4E}},
};

constexpr int f1_scan_code = 0x3B;

std::optional<host::Key> find(std::span<const NamedKey> keys, SDL_Keycode code) {
    for (const NamedKey& named : keys)
        if (named.code == code)
            return named.key;
    return std::nullopt;
}

std::uint8_t printing_scan_code(const SDL_Keysym& key) {
    const std::string_view name = SDL_GetScancodeName(key.scancode);
    for (const KeyRun& run : printing_keys)
        if (const auto at = run.sdl_names.find(name); name.size() == 1 && at != name.npos)
            return static_cast<std::uint8_t>(run.first_scan_code + at);
    const auto other = find(other_printing_keys, key.sym);
    return other.value_or(find(pad_digit_keys, key.sym).value_or(host::Key{})).scan_code;
}

std::optional<host::Key> textless_key(const SDL_Keysym& key) {
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10)
        return host::Key{0, static_cast<std::uint8_t>(f1_scan_code + key.sym - SDLK_F1)};
    if ((key.mod & KMOD_CTRL) != 0 && key.sym >= SDLK_a && key.sym <= SDLK_z)
        return host::Key{static_cast<std::uint8_t>(key.sym - SDLK_a + 1), printing_scan_code(key)};
    const bool pad_makes_digits = (key.mod & KMOD_NUM) != 0 && (key.mod & KMOD_SHIFT) == 0;
    if (const auto pad_key = find(pad_digit_keys, key.sym); pad_key && !pad_makes_digits)
        return pad_key;
    return find(textless_keys, key.sym);
}

} // namespace

void on_key_down(KeyQueue& queue, const SDL_Keysym& key) {
    queue.last_scan_code = printing_scan_code(key);
    if (const auto textless = textless_key(key))
        queue.keys.push_back(*textless);
}

void on_text(KeyQueue& queue, const char* utf8) {
    // A key word has one byte for the character: Latin-1 fits, and the rest become "?".
    for (const char* at = utf8; *at != '\0'; ++at) {
        const auto lead = static_cast<std::uint8_t>(*at);
        if (lead >= 0x80 && lead < 0xC0)
            continue; // the rest of a longer character
        const int code = lead < 0x80 ? lead : lead < 0xC4 ? (lead & 3) << 6 | (at[1] & 0x3F) : '?';
        queue.keys.push_back({static_cast<std::uint8_t>(code), queue.last_scan_code});
    }
}
