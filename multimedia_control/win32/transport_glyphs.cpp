/*
 * Draws button pictures from polygons and ellipses described in fractions of a box. PartsOf gives
 * the parts of a button, ToPixels scales their points to the actual box, and DrawGlyph fills them
 * in one colour. Because shapes are kept apart from size and colour, the same description serves
 * at different button sizes and for etched glyphs.
 */
#include "multimedia_control/win32/transport_glyphs.h"

#include <cmath>
#include <vector>

#include "runtime/win32/gdi_handles.h"

namespace multimedia_control {

namespace {

// A glyph's parts in units of its box: (0, 0) top left, (1, 1) bottom right.
struct UnitPoint {
    double x, y;
};

enum class PartKind { Polygon, Ellipse };

struct GlyphPart {
    PartKind kind;
    // DrawGlyph reads an ellipse's points 0 and 1 unchecked, so an ellipse needs both.
    std::vector<UnitPoint> points;  // polygon corners, or the ellipse's two corners
};

GlyphPart Triangle(UnitPoint a, UnitPoint b, UnitPoint c) {
    return {PartKind::Polygon, {a, b, c}};
}

// Corners go round the outline in order; swapping two would make the polygon cross itself.
GlyphPart Bar(double left, double top, double right, double bottom) {
    return {PartKind::Polygon, {{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

std::vector<GlyphPart> PartsOf(TransportButton button) {
    switch (button) {
        case TransportButton::Prev:  // |<<
            return {Bar(0.0, 0.1, 0.16, 0.9), Triangle({0.58, 0.1}, {0.58, 0.9}, {0.18, 0.5}),
                    Triangle({1.0, 0.1}, {1.0, 0.9}, {0.6, 0.5})};
        case TransportButton::Next:  // >>|
            return {Triangle({0.0, 0.1}, {0.0, 0.9}, {0.4, 0.5}),
                    Triangle({0.42, 0.1}, {0.42, 0.9}, {0.82, 0.5}), Bar(0.84, 0.1, 1.0, 0.9)};
        case TransportButton::Play:  // >
            return {Triangle({0.2, 0.0}, {0.2, 1.0}, {0.85, 0.5})};
        case TransportButton::Pause:  // ||
            return {Bar(0.15, 0.05, 0.4, 0.95), Bar(0.6, 0.05, 0.85, 0.95)};
        case TransportButton::Back:  // <|
            return {Triangle({0.68, 0.1}, {0.68, 0.9}, {0.12, 0.5}), Bar(0.74, 0.1, 0.9, 0.9)};
        case TransportButton::Step:  // |>
            return {Bar(0.1, 0.1, 0.26, 0.9), Triangle({0.32, 0.1}, {0.32, 0.9}, {0.88, 0.5})};
        case TransportButton::Stop:  // square
            return {Bar(0.12, 0.12, 0.88, 0.88)};
        case TransportButton::Record:  // dot
            return {{PartKind::Ellipse, {{0.1, 0.1}, {0.9, 0.9}}}};
        case TransportButton::Eject:  // triangle over a bar
            return {Triangle({0.5, 0.05}, {1.0, 0.6}, {0.0, 0.6}), Bar(0.0, 0.75, 1.0, 0.95)};
    }
    // Reached only by a value outside the enumeration, which then draws nothing.
    return {};
}

POINT ToPixels(const RECT& box, UnitPoint p) {
    const double width = box.right - box.left, height = box.bottom - box.top;
    // Rounds to the nearest pixel. In a 9 pixel box at left 15, Prev's bar ends at 0.16 * 9 =
    // 1.44, pixel 16, and its first arrow tip at 0.18 * 9 = 1.62, pixel 17, so the two stay apart.
    return POINT{box.left + static_cast<LONG>(std::lround(p.x * width)),
                 box.top + static_cast<LONG>(std::lround(p.y * height))};
}

}  // namespace

void DrawGlyph(HDC dc, TransportButton button, const RECT& box, COLORREF colour) {
    const runtime::win32::Brush brush(CreateSolidBrush(colour));
    // Polygon and Ellipse outline with the pen and fill with the brush; the pen shares the colour
    // so that no foreign outline shows.
    const runtime::win32::Pen pen(CreatePen(PS_SOLID, 1, colour));
    if (!brush || !pen) return;
    // The selections are declared after the brush and pen and so end before them; GDI objects must
    // be out of the device context before they are deleted.
    const runtime::win32::SelectedObject selected_brush(dc, brush.get());
    const runtime::win32::SelectedObject selected_pen(dc, pen.get());
    for (const GlyphPart& part : PartsOf(button)) {
        std::vector<POINT> points;
        for (UnitPoint p : part.points) points.push_back(ToPixels(box, p));
        if (part.kind == PartKind::Ellipse) {
            Ellipse(dc, points[0].x, points[0].y, points[1].x, points[1].y);
        } else {
            Polygon(dc, points.data(), static_cast<int>(points.size()));
        }
    }
}

}  // namespace multimedia_control
