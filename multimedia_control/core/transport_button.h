// The nine buttons of the transport bar, left to right, and sets of them.
#pragma once

#include <bitset>
#include <cstddef>

namespace multimedia_control {

// The values double as bit numbers in ButtonSet and as indexes into the bar, so they must run from
// 0 without gaps, and kTransportButtonCount must grow with them.
enum class TransportButton { Prev, Next, Play, Pause, Back, Step, Stop, Record, Eject };

constexpr std::size_t kTransportButtonCount = 9;

class ButtonSet {
public:
    ButtonSet() = default;
    ButtonSet(std::initializer_list<TransportButton> buttons) {
        for (TransportButton b : buttons) Add(b);
    }

    // Adding a button twice changes nothing; a value outside the enumeration makes bitset throw
    // std::out_of_range.
    void Add(TransportButton b) { bits_.set(static_cast<std::size_t>(b)); }
    bool Has(TransportButton b) const { return bits_.test(static_cast<std::size_t>(b)); }
    bool IsEmpty() const { return bits_.none(); }

    friend bool operator==(const ButtonSet& a, const ButtonSet& b) { return a.bits_ == b.bits_; }
    friend bool operator!=(const ButtonSet& a, const ButtonSet& b) { return !(a == b); }

private:
    std::bitset<kTransportButtonCount> bits_;
};

}  // namespace multimedia_control
