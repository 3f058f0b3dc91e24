// The periodic update: it polls the device and then raises the status event.
#include <gtest/gtest.h>

#include <memory>

#include "multimedia_control/core/multimedia_control_logic.h"
#include "recording_device.h"

namespace multimedia_control {
namespace {

using testing::RecordingDevice;

// Holds the device by reference so that the handler can look at the request log at the very moment
// of the event.
struct RecordingSink : StatusEventSink {
    explicit RecordingSink(const RecordingDevice& d) : device(d) {}
    void RaiseStatusUpdate() noexcept override {
        ++raised;
        // A snapshot, not a running value: requests logged after the event leave it behind the
        // final log size.
        log_size_at_raise = device.log.size();
    }
    const RecordingDevice& device;
    int raised = 0;
    std::size_t log_size_at_raise = 0;
};

TEST(Update, RaisesTheEventWithNoDevice) {
    RecordingDevice device;
    MultimediaControlLogic logic(device);
    RecordingSink sink(device);
    logic.Update(sink);
    logic.Update(sink);
    EXPECT_EQ(2, sink.raised);
    EXPECT_TRUE(device.log.empty());
}

TEST(Update, PollsModeAndDiscBeforeRaising) {
    RecordingDevice device;
    MultimediaControlLogic logic(device);
    logic.Execute(Command::Open);
    // Drops the requests of the open, so the log compared below holds just what the update sends.
    device.log.clear();
    RecordingSink sink(device);
    logic.Update(sink);
    EXPECT_EQ((std::vector<std::string>{"status mode", "status media_present"}), device.log);
    EXPECT_EQ(1, sink.raised);
    // Both polls were in the log by the time of the event, and since the log holds two lines in
    // all, none followed it.
    EXPECT_EQ(2u, sink.log_size_at_raise);
}

// The handler may destroy the control; the update must touch nothing after raising.
TEST(Update, TheHandlerMayDestroyTheControl) {
    RecordingDevice device;
    auto logic = std::make_unique<MultimediaControlLogic>(device);
    logic->Execute(Command::Open);
    struct DestroyingSink : StatusEventSink {
        std::unique_ptr<MultimediaControlLogic>* owner;
        // Resetting the owner runs the destructor while Update is still on the call stack.
        void RaiseStatusUpdate() noexcept override { owner->reset(); }
    } sink;
    sink.owner = &logic;
    logic->Update(sink);
    EXPECT_EQ(nullptr, logic);
    // Destroying the logic with the device open closes it, and nothing was logged after that.
    EXPECT_EQ("close", device.log.back());
}

}  // namespace
}  // namespace multimedia_control
