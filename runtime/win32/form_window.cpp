/*
 * Runs a form as a Win32 window: builds it from its design, paints it, routes mouse and control
 * events to the bound handlers and tells the host when it loads and goes. Labels and images are
 * windowless records that the form paints and hit-tests itself; text boxes and hosted controls are
 * child windows. Handlers run through Dispatch, which holds a reference to the form and turns
 * exceptions into reports. At the end OnDestroy disconnects the objects handed out, then Detach
 * clears the control lists and informs the host.
 */
#include "runtime/win32/form_window.h"

#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "runtime/core/error.h"
#include "runtime/win32/error_reporter.h"
#include "runtime/win32/form_painter.h"
#include "runtime/win32/names.h"
#include "runtime/win32/run_time_errors.h"

namespace runtime::win32 {

namespace {

constexpr wchar_t kFormClassName[] = L"OrvanelForm";

HMODULE ResourceModule() {
    return GetModuleHandleW(nullptr);
}

ATOM FormClassAtom() {
    // The static registers the class once, at first use. A failure is remembered as 0, which Build
    // refuses.
    static const ATOM atom = RegisterWindowClass(kFormClassName, &AttachedWindowProc<FormWindow>);
    return atom;
}

Font CreateDesignFont(const FontDesign& design, int dpi_y) {
    LOGFONTW font{};
    // A negative height asks for character height, not cell height. 7200 is 72 points per inch
    // times 100: a size of 825 at 96 dpi gives -11.
    font.lfHeight = -MulDiv(design.size_hundredths_pt, dpi_y, 7200);
    font.lfWeight = design.weight;
    font.lfItalic = design.italic;
    font.lfUnderline = design.underline;
    font.lfStrikeOut = design.strikeout;
    font.lfCharSet = static_cast<BYTE>(design.charset);
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    // Cuts a long face name to the fixed array and still terminates it.
    lstrcpynW(font.lfFaceName, design.face ? design.face : L"", LF_FACESIZE);
    return Font(CreateFontIndirectW(&font));
}

// The font of the system's message boxes, which dialogs and controls use by default.
Font CreateMessageFont() {
    NONCLIENTMETRICSW metrics{};
    // The system call checks this size and fails without it.
    metrics.cbSize = sizeof(metrics);
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0))
        return Font();
    return Font(CreateFontIndirectW(&metrics.lfMessageFont));
}

std::int16_t ButtonCode(UINT message) {
    switch (message) {
        case WM_RBUTTONDOWN:
            return kRightButton;
        case WM_MBUTTONDOWN:
            return kMiddleButton;
        default:
            return kLeftButton;
    }
}

// Pairs each press with the release that ends it; OnButtonUp compares against this to ignore other
// buttons.
UINT ButtonUpFor(UINT down_message) {
    switch (down_message) {
        case WM_RBUTTONDOWN:
            return WM_RBUTTONUP;
        case WM_MBUTTONDOWN:
            return WM_MBUTTONUP;
        default:
            return WM_LBUTTONUP;
    }
}

std::int16_t ShiftCode(WPARAM flags) {
    std::int16_t shift = 0;
    if (flags & MK_SHIFT) shift |= kShiftMask;
    if (flags & MK_CONTROL) shift |= kCtrlMask;
    // The mouse message's flags carry Shift and Ctrl but not Alt, so Alt comes from the key state,
    // which is negative while the key is down.
    if (GetKeyState(VK_MENU) < 0) shift |= kAltMask;
    return shift;
}

}  // namespace

// Hands a hosted control's events to its form under the control's name.
class ControlEventSink final : public ControlEvents {
public:
    // The form is held by plain reference. The sink sits in the form's own children_ entry, so
    // Detach destroys it along with the control.
    ControlEventSink(FormWindow& form, std::wstring source)
        : form_(form), source_(std::move(source)) {}

    void Raise(const wchar_t* event_name) noexcept override {
        form_.RaiseControlEvent(source_, event_name);
    }

private:
    FormWindow& form_;
    std::wstring source_;
};

const wchar_t* FormWindow::ClassName() noexcept {
    return kFormClassName;
}

bool FormWindow::IsFormWindow(HWND window) noexcept {
    // Compares class atoms, so it can be asked about any window, including those of other classes
    // that the message loop meets.
    return window && GetClassLongPtrW(window, GCW_ATOM) == static_cast<ULONG_PTR>(FormClassAtom());
}

FormWindow::FormWindow(const FormDesign& design, FormHost& host)
    : design_(design), host_(&host), dpi_(ScreenResolution()) {}

FormWindow::~FormWindow() {
    // The host keeps a bare pointer to this object and has to drop it now.
    if (host_) host_->FormDeleted(*this);
}

// Either completes or throws with no window left behind. After a throw loaded_ is still false, so
// the host, never told of a load, is not told of a destruction either.
void FormWindow::Build() {
    if (!FormClassAtom()) RaiseWindowNotCreated();
    // Pictures come before the window, so a missing one raises while there is nothing to destroy.
    LoadPictures();

    // Keeps the form's own painting from drawing over its child windows.
    DWORD style = WS_CLIPCHILDREN;
    if (design_.border) {
        style |= WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME;
        if (design_.control_box) style |= WS_SYSMENU;
        if (design_.min_button) style |= WS_MINIMIZEBOX;
        if (design_.max_button) style |= WS_MAXIMIZEBOX;
    } else {
        style |= WS_POPUP;
    }
    // An owned window gets no taskbar button; the owner is never shown.
    const HWND owner = design_.show_in_taskbar ? nullptr : host_->HiddenOwner();
    const DWORD ex_style = design_.show_in_taskbar ? WS_EX_APPWINDOW : 0;
    const RECT bounds =
        TwipsBoxToPixels(design_.left, design_.top, design_.width, design_.height, dpi_);
    // The last argument hands this object to the window procedure. The steps below already use
    // window_, so it has to be set by the time this call returns.
    const HWND window = CreateWindowExW(
        ex_style, kFormClassName, design_.caption ? design_.caption : L"", style, bounds.left,
        bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, owner, nullptr,
        GetModuleHandleW(nullptr), this);
    if (!window) RaiseWindowNotCreated();

    try {
        if (big_icon_)
            SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big_icon_.get()));
        if (small_icon_)
            SendMessageW(window_, WM_SETICON, ICON_SMALL,
                         reinterpret_cast<LPARAM>(small_icon_.get()));
        // Has to exist before the controls, because each text box is given this font as it is
        // created.
        default_font_ = CreateMessageFont();
        for (std::size_t i = 0; i < design_.controls.size(); ++i)
            CreateControl(design_.controls[i], static_cast<int>(i));
        OrderTabStops();
    } catch (...) {
        // Uses the local handle, which stays valid for this call whatever has become of window_.
        DestroyWindow(window);
        throw;
    }
    // Set only once all controls exist; Detach uses it to decide whether the host hears of the
    // destruction.
    loaded_ = true;
    host_->FormLoaded(*this);
}

void FormWindow::LoadPictures() {
    const HMODULE module = ResourceModule();
    if (design_.picture) {
        // LR_CREATEDIBSECTION keeps the bitmap's own colour format instead of converting it to the
        // display's.
        background_ = Bitmap(static_cast<HBITMAP>(LoadImageW(
            module, MAKEINTRESOURCEW(design_.picture), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
        if (!background_) RaiseInvalidPicture();
    }
    if (design_.icon) {
        big_icon_ = Icon(static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(design_.icon),
                                                       IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                                       GetSystemMetrics(SM_CYICON), 0)));
        // Loaded separately at the small size, so the caption icon is not scaled down from the big
        // one.
        small_icon_ = Icon(static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(design_.icon),
                                                         IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                         GetSystemMetrics(SM_CYSMICON), 0)));
        if (!big_icon_ || !small_icon_) RaiseInvalidPicture();
    }
}

HFONT FormWindow::DefaultFont() const noexcept {
    // When the message font could not be created, the stock font stands in, so callers still get a
    // usable handle.
    return default_font_ ? default_font_.get()
                         : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void FormWindow::CreateControl(const ControlDesign& control, int index) {
    RECT box = TwipsBoxToPixels(control.left, control.top, control.width, control.height, dpi_);
    // Ids follow the position in the design and start at 1; windowless controls use up a number
    // too.
    const int control_id = 1 + index;
    switch (control.kind) {
        case ControlKind::Label: {
            Windowless label{&control, box, Font(), nullptr, std::nullopt};
            if (control.font) {
                label.own_font = CreateDesignFont(*control.font, dpi_.y);
                if (!label.own_font) RaiseWindowNotCreated();
            }
            label.label = MakeRef<LabelObject>(window_, box, control.text ? control.text : L"");
            windowless_.push_back(std::move(label));
            break;
        }
        case ControlKind::Image: {
            Windowless image{&control, box, Font(), nullptr, std::nullopt};
            // An image without a picture keeps its design box: nothing is painted, but it still
            // takes clicks.
            if (control.picture) {
                // Like an image that does not stretch: the box takes the picture's own size.
                image.picture = AlphaPicture::FromGifResource(ResourceModule(), control.picture);
                image.box.right = box.left + image.picture->width();
                image.box.bottom = box.top + image.picture->height();
            }
            windowless_.push_back(std::move(image));
            break;
        }
        case ControlKind::TextBox: {
            DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL;
            if (control.alignment == Alignment::Center) style |= ES_CENTER;
            if (control.alignment == Alignment::Right) style |= ES_RIGHT;
            const HWND edit = CreateWindowExW(
                control.border ? WS_EX_CLIENTEDGE : 0, L"EDIT", control.text ? control.text : L"",
                style, box.left, box.top, box.right - box.left, box.bottom - box.top, window_,
                reinterpret_cast<HMENU>(static_cast<INT_PTR>(control_id)),
                GetModuleHandleW(nullptr), nullptr);
            if (!edit) RaiseWindowNotCreated();
            SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(DefaultFont()), FALSE);
            // Zero lifts the limit on typed text from the EDIT default to the largest the control
            // supports.
            SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);
            children_.push_back({&control, edit, MakeRef<TextBoxObject>(edit), nullptr, nullptr});
            break;
        }
        case ControlKind::Hosted: {
            const std::wstring prog_id = control.prog_id ? control.prog_id : L"";
            const ControlClass* control_class = host_->FindControlClass(prog_id);
            if (!control_class || !control_class->create) RaiseCannotCreateControl(prog_id);
            // Made before the control, which receives its address through the site. Being on the
            // heap, the sink keeps that address when it moves into children_.
            auto events = std::make_unique<ControlEventSink>(*this, control.name);
            const HostedControlSite site{window_, box, control_id, control.saved_settings,
                                         events.get()};
            Ref<win32::HostedControl> hosted = control_class->create(site);
            // A control without a window is refused, since tab order, focus and ControlBox all
            // work on the child's handle.
            if (!hosted || !hosted->Window()) RaiseCannotCreateControl(prog_id);
            const HWND child = hosted->Window();
            // A control with a tab index is a tab stop.
            if (control.tab_index >= 0) {
                const LONG_PTR child_style = GetWindowLongPtrW(child, GWL_STYLE);
                if (!(child_style & WS_TABSTOP))
                    SetWindowLongPtrW(child, GWL_STYLE, child_style | WS_TABSTOP);
            }
            children_.push_back({&control, child, nullptr, std::move(hosted), std::move(events)});
            break;
        }
    }
}

// Sorts negative tab indexes to the end: 2, -1, 0 become 0, 2, -1. The stable sort keeps design
// order among equals. The pointers point into children_ and hold only until that list changes.
std::vector<const FormWindow::Child*> FormWindow::ChildrenInTabOrder() const {
    std::vector<const Child*> order;
    for (const Child& child : children_) order.push_back(&child);
    std::stable_sort(order.begin(), order.end(), [](const Child* a, const Child* b) {
        const int ta = a->design->tab_index, tb = b->design->tab_index;
        if ((ta < 0) != (tb < 0)) return tb < 0;
        return ta < tb;
    });
    return order;
}

// The dialog manager moves the focus along the children's z-order, so that order follows the
// tab indexes.
void FormWindow::OrderTabStops() {
    // The first child goes to the top and each later one directly beneath its predecessor.
    HWND after = HWND_TOP;
    for (const Child* child : ChildrenInTabOrder()) {
        SetWindowPos(child->window, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        after = child->window;
    }
}

HWND FormWindow::FirstTabStop() const {
    for (const Child* child : ChildrenInTabOrder()) {
        const LONG_PTR style = GetWindowLongPtrW(child->window, GWL_STYLE);
        // WS_VISIBLE is the child's own bit, so the answer does not depend on whether the form
        // itself is showing.
        if ((style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED))
            return child->window;
    }
    return nullptr;
}

void FormWindow::RequireWindow() const {
    if (!window_) RaiseObjectUnloaded();
}

// Searches hosted controls only; a label or text box of the same name does not match and ends in
// kUnsupportedMethod. The shared reference lets the caller hold the control beyond this call. The
// two lookups below follow the same pattern for their kinds.
Ref<DispatchControl> FormWindow::HostedControl(const std::wstring& name) {
    RequireWindow();
    for (const Child& child : children_)
        if (child.hosted && SameName(child.design->name, name))
            return Ref<DispatchControl>::Share(child.hosted.get());
    Raise(kUnsupportedMethod);
}

Ref<TextBox> FormWindow::TextBoxControl(const std::wstring& name) {
    RequireWindow();
    for (const Child& child : children_)
        if (child.text_box && SameName(child.design->name, name))
            return Ref<TextBox>::Share(child.text_box.get());
    Raise(kUnsupportedMethod);
}

Ref<Label> FormWindow::LabelControl(const std::wstring& name) {
    RequireWindow();
    for (const Windowless& control : windowless_)
        if (control.label && SameName(control.design->name, name))
            return Ref<Label>::Share(control.label.get());
    Raise(kUnsupportedMethod);
}

std::int32_t FormWindow::hWnd() {
    RequireWindow();
    // Windows handles have only 32 significant bits, even in a 64-bit process, so the narrowing
    // loses nothing.
    return static_cast<std::int32_t>(reinterpret_cast<INT_PTR>(window_));
}

void FormWindow::SetWindowState(std::int16_t state) {
    // Checked before the window, so a state such as 3 raises the property error even on an
    // unloaded form.
    if (state < 0 || state > 2) Raise(kInvalidPropertyValue);
    RequireWindow();
    const auto wanted = static_cast<WindowState>(state);
    // ShowWindow would make a hidden form visible, so the state is only remembered; GetWindowState
    // reads it back and Show applies it.
    if (!IsWindowVisible(window_)) {
        pending_state_ = wanted;  // shown in this state
        return;
    }
    switch (wanted) {
        case WindowState::Minimized:
            if (!IsIconic(window_)) ShowWindow(window_, SW_MINIMIZE);
            break;
        case WindowState::Maximized:
            if (!IsZoomed(window_)) ShowWindow(window_, SW_MAXIMIZE);
            break;
        case WindowState::Normal:
            if (IsIconic(window_) || IsZoomed(window_)) ShowWindow(window_, SW_RESTORE);
            break;
    }
}

std::int16_t FormWindow::GetWindowState() {
    RequireWindow();
    if (!IsWindowVisible(window_)) return static_cast<std::int16_t>(pending_state_);
    if (IsIconic(window_)) return static_cast<std::int16_t>(WindowState::Minimized);
    if (IsZoomed(window_)) return static_cast<std::int16_t>(WindowState::Maximized);
    return static_cast<std::int16_t>(WindowState::Normal);
}

void FormWindow::Show() {
    RequireWindow();
    if (design_.start_up_position == StartUpPosition::CenterScreen) {
        RECT bounds{};
        GetWindowRect(window_, &bounds);
        const int width = bounds.right - bounds.left;
        const int height = bounds.bottom - bounds.top;
        // Centres on the whole primary screen: a form 400 wide on a screen of 1920 starts at x =
        // 760. The two zeros are ignored because of SWP_NOSIZE.
        SetWindowPos(window_, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                     (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    int command = SW_SHOW;
    if (pending_state_ == WindowState::Minimized) command = SW_SHOWMINIMIZED;
    if (pending_state_ == WindowState::Maximized) command = SW_SHOWMAXIMIZED;
    ShowWindow(window_, command);
    // Showing the window and moving the focus send messages, and code run by them may unload the
    // form, so window_ is tested again before each use.
    if (window_ && !IsIconic(window_)) {
        if (const HWND first = FirstTabStop()) SetFocus(first);
    }
    if (window_) UpdateWindow(window_);
}

void FormWindow::Unload() noexcept {
    // DestroyWindow delivers WM_DESTROY before it returns, so OnDestroy has run by then. With the
    // window already gone the call does nothing.
    if (window_) DestroyWindow(window_);
}

// Answers in client pixels. Windowless boxes are stored that way, while a child's rectangle comes
// in screen coordinates and has both its corners mapped. An unknown name gives nullopt.
std::optional<RECT> FormWindow::ControlBox(const std::wstring& name) const {
    for (const Windowless& control : windowless_)
        if (SameName(control.design->name, name)) return control.box;
    for (const Child& child : children_) {
        if (SameName(child.design->name, name)) {
            RECT box{};
            GetWindowRect(child.window, &box);
            MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&box), 2);
            return box;
        }
    }
    return std::nullopt;
}

void FormWindow::PaintClient(HDC dc) {
    RECT client{};
    GetClientRect(window_, &client);
    PaintBackground(dc, client, design_.back_color, background_.get());
    // Paints in list order, so a later control covers an earlier one; WindowlessAt searches
    // backwards to match.
    for (const Windowless& control : windowless_) {
        if (control.label) {
            const ControlDesign& d = *control.design;
            PaintLabel(dc, {control.box, control.label->caption(), d.alignment,
                            d.back_style == BackStyle::Opaque, d.back_color, d.border,
                            control.own_font ? control.own_font.get() : DefaultFont()});
        } else if (control.picture) {
            control.picture->Draw(dc, control.box.left, control.box.top);
        }
    }
}

void FormWindow::OnPaint() {
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(window_, &paint);
    RECT client{};
    GetClientRect(window_, &client);
    // The surface is composed off screen and only the invalid rectangle is copied, which avoids
    // flicker. Without a usable buffer the form paints straight to the window.
    BackBuffer buffer(dc, client.right, client.bottom);
    if (buffer.IsValid()) {
        PaintClient(buffer.dc());
        const RECT& r = paint.rcPaint;
        BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, buffer.dc(), r.left, r.top,
               SRCCOPY);
    } else {
        PaintClient(dc);
    }
    // Has to close each BeginPaint, on both paths above.
    EndPaint(window_, &paint);
}

int FormWindow::WindowlessAt(POINT point) const {
    // Walks from the last painted to the first, so the topmost control wins. The decrement inside
    // the test lets the unsigned index reach 0 without wrapping. PtInRect leaves out the right and
    // bottom edges.
    for (std::size_t i = windowless_.size(); i-- > 0;)
        if (PtInRect(&windowless_[i].box, point)) return static_cast<int>(i);
    return -1;
}

// A press on a windowless control is only recorded, with Click decided at release; a press on bare
// form surface raises the form's MouseDown at once.
void FormWindow::OnButtonDown(UINT message, WPARAM flags, POINT point) {
    if (pressed_ >= 0) return;  // the control that holds the mouse keeps it
    const int hit = WindowlessAt(point);
    if (hit >= 0) {
        pressed_ = hit;
        pressed_button_ = message;
        // With the mouse captured, the release arrives here even when the pointer has left the
        // window.
        SetCapture(window_);
        return;
    }
    const EventBinding* binding = FindBinding(design_.name, L"MouseDown");
    if (!binding || !binding->mouse_handler) return;
    const std::int16_t button = ButtonCode(message);
    const std::int16_t shift = ShiftCode(flags);
    // Handlers receive twips, 1440 to the inch: at 96 dpi pixel 10 becomes 150.
    const float x = PixelsToTwips(point.x, dpi_.x);
    const float y = PixelsToTwips(point.y, dpi_.y);
    Dispatch(*binding, [&] { binding->mouse_handler(*this, button, shift, x, y); });
}

void FormWindow::OnButtonUp(UINT message, POINT point) {
    // Only the button that began the press can end it: a right release during a left press changes
    // nothing.
    if (pressed_ < 0 || message != ButtonUpFor(pressed_button_)) return;
    const Windowless& control = windowless_[static_cast<std::size_t>(pressed_)];
    // A click needs the left button and a release inside the same control; other buttons just end
    // the press. It is worked out before pressed_ is reset and ReleaseCapture sends
    // WM_CAPTURECHANGED back into HandleMessage.
    const bool click = pressed_button_ == WM_LBUTTONDOWN && PtInRect(&control.box, point);
    const wchar_t* source = control.design->name;
    pressed_ = -1;
    ReleaseCapture();
    if (!click) return;
    const EventBinding* binding = FindBinding(source, L"Click");
    if (binding && binding->handler) Dispatch(*binding, [&] { binding->handler(*this); });
}

void FormWindow::OnSetFocus() {
    // The form passes the focus on to a child. The remembered one may have been destroyed since,
    // so it counts only while it is still a child of this window.
    HWND target = last_focus_ && IsChild(window_, last_focus_) ? last_focus_ : FirstTabStop();
    if (target) SetFocus(target);
}

// The first match wins, and null means that no handler is bound. The form's own events are listed
// with the form's name as their source.
const EventBinding* FormWindow::FindBinding(const wchar_t* source, const wchar_t* event) const {
    for (const EventBinding& binding : design_.events)
        if (SameName(binding.source, source) && SameName(binding.event, event)) return &binding;
    return nullptr;
}

template <class Call>
void FormWindow::Dispatch(const EventBinding& binding, Call&& call) noexcept {
    // A handler may unload the form and drop the last other reference; this one keeps the object
    // alive through the catch block.
    const Ref<Form> hold = Ref<Form>::Share(this);
    try {
        call();
    } catch (...) {
        ReportCurrentFailure(binding);
    }
}

// Called inside Dispatch's catch block, as CurrentFailure requires. The source reads
// form.control.event and comes from the design, so it is available even after the handler has
// unloaded the form; window_ is then null and the box has no owner.
void FormWindow::ReportCurrentFailure(const EventBinding& binding) noexcept {
    try {
        if (!host_) return;
        const Failure failure = ErrorReporter::CurrentFailure();
        std::wstring source = design_.name ? design_.name : L"";
        source += L'.';
        source += binding.source ? binding.source : L"";
        source += L'.';
        source += binding.event ? binding.event : L"";
        host_->Reporter().Report(window_, source, failure);
    } catch (...) {
        // Nothing leaves a window procedure.
    }
}

void FormWindow::RaiseLoad() noexcept {
    const EventBinding* binding = FindBinding(design_.name, L"Load");
    // Load has no caller that could handle an exception: Dispatch reports it, and the form stays
    // loaded.
    if (binding && binding->handler && window_)
        Dispatch(*binding, [&] { binding->handler(*this); });
}

// The source is a copy: a handler that unloads the form destroys the sink that raised the event.
void FormWindow::RaiseControlEvent(std::wstring source, const wchar_t* event_name) noexcept {
    // Controls may still raise events while Detach releases them; with the window gone these are
    // ignored.
    if (!window_) return;
    const EventBinding* binding = FindBinding(source.c_str(), event_name);
    if (binding && binding->handler) Dispatch(*binding, [&] { binding->handler(*this); });
}

// Labels and text boxes still held by callers lose their handle here and raise from then on. It
// has to run before Detach, which empties the lists walked here.
void FormWindow::OnDestroy() noexcept {
    for (Windowless& control : windowless_)
        if (control.label) control.label->Detach();
    for (Child& child : children_)
        if (child.text_box) child.text_box->Detach();
}

void FormWindow::Detach() noexcept {
    // Cleared first, so that code run while the controls are released already sees a form without
    // a window.
    window_ = nullptr;
    pressed_ = -1;
    last_focus_ = nullptr;
    windowless_.clear();
    children_.clear();
    if (loaded_) {
        // Cleared before the host is told, so a second call cannot lower the host's count again.
        loaded_ = false;
        if (host_) host_->FormDestroyed(*this);
    }
}

LRESULT FormWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    // Taken up front, so the default processing at the end does not depend on window_ still being
    // set.
    const HWND window = window_;
    switch (message) {
        case WM_ERASEBKGND:
            // Claims the background as erased. PaintClient fills the whole client area anyway, and
            // a separate erase would flicker.
            return 1;
        case WM_PAINT:
            OnPaint();
            return 0;
        case WM_PRINTCLIENT:
            // The sender supplies the device context in wparam, so neither BeginPaint nor the back
            // buffer is involved.
            PaintClient(reinterpret_cast<HDC>(wparam));
            return 0;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            OnButtonDown(message, wparam, {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
            return 0;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
            // These macros keep the sign: during capture the pointer can be left of or above the
            // client area, giving negative coordinates.
            OnButtonUp(message, {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
            return 0;
        case WM_CAPTURECHANGED:
            // Losing the capture to another window cancels the press, so a later release raises no
            // Click.
            pressed_ = -1;
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wparam) == WA_INACTIVE) {
                const HWND focus = GetFocus();
                // Remembers the focused child as the form is deactivated, so that OnSetFocus can
                // return to it. The message then goes on to DefWindowProcW, which gives a
                // reactivated form the focus.
                if (focus && IsChild(window, focus)) last_focus_ = focus;
            }
            break;
        case WM_SETFOCUS:
            OnSetFocus();
            return 0;
        case WM_DESTROY:
            OnDestroy();
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace runtime::win32
