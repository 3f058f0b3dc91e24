/*
 * Divides the client area into button rectangles and finds the button under a point by testing
 * those same rectangles, so clicks match the picture.
 */
#include "multimedia_control/win32/transport_bar_layout.h"

namespace multimedia_control {

RECT ButtonRect(const RECT& client, TransportButton button) {
    const int width = client.right - client.left;
    const int index = static_cast<int>(button);
    const int count = static_cast<int>(kTransportButtonCount);
    // Multiplying before dividing leaves no gaps: width 100 gives edges 0, 11, 22 up to 88, 100.
    // PtInRect excludes right edges, so a shared edge belongs to the right-hand button.
    return RECT{client.left + index * width / count, client.top,
                client.left + (index + 1) * width / count, client.bottom};
}

std::optional<TransportButton> ButtonAt(const RECT& client, POINT point) {
    for (std::size_t i = 0; i < kTransportButtonCount; ++i) {
        const auto button = static_cast<TransportButton>(i);
        const RECT rect = ButtonRect(client, button);
        if (PtInRect(&rect, point)) return button;
    }
    return std::nullopt;
}

}  // namespace multimedia_control
