/*
 * Maps command text and button presses onto one enumeration, so that the control can execute both
 * the same way. Text is looked up in a name table, buttons in a switch; Open, Close and Seek have
 * no button and come only from text.
 */
#include "multimedia_control/core/command.h"

#include "multimedia_control/core/text_matching.h"

namespace multimedia_control {

namespace {

struct CommandName {
    const wchar_t* name;
    Command command;
};

constexpr CommandName kCommandNames[] = {
    {L"Open", Command::Open},     {L"Close", Command::Close}, {L"Play", Command::Play},
    {L"Pause", Command::Pause},   {L"Stop", Command::Stop},   {L"Prev", Command::Prev},
    {L"Next", Command::Next},     {L"Back", Command::Back},   {L"Step", Command::Step},
    {L"Record", Command::Record}, {L"Eject", Command::Eject}, {L"Seek", Command::Seek},
};

}  // namespace

// Ignores case but does not trim: "EJECT" matches, while " Eject" and an empty text give nothing,
// which PutProperty turns into an invalid-value error.
std::optional<Command> ParseCommand(const std::wstring& text) {
    for (const CommandName& entry : kCommandNames) {
        if (EqualsIgnoringCase(text, entry.name)) return entry.command;
    }
    return std::nullopt;
}

Command CommandOf(TransportButton button) {
    switch (button) {
        case TransportButton::Prev:
            return Command::Prev;
        case TransportButton::Next:
            return Command::Next;
        case TransportButton::Play:
            return Command::Play;
        case TransportButton::Pause:
            return Command::Pause;
        case TransportButton::Back:
            return Command::Back;
        case TransportButton::Step:
            return Command::Step;
        case TransportButton::Stop:
            return Command::Stop;
        case TransportButton::Record:
            return Command::Record;
        case TransportButton::Eject:
            return Command::Eject;
    }
    // Reached only by a value outside the enumerators above.
    return Command::Stop;
}

}  // namespace multimedia_control
