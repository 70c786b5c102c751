// Shared helpers for the window-layer tests: a plain form shown offscreen and an event log.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/forms.h"
#include "platform/screen.h"

// A form with nothing on it; tests add controls.
class PlainForm : public TForm {
 public:
  explicit PlainForm(const std::string& name = "PlainForm", TForm* owner = nullptr) : TForm(name, owner) {
    SetBorderStyle(TBorderStyle::bsSingle);
    SetClientSize(400, 300);
  }
};

// Records events as short texts ("Edit1.Exit", "Button1.Click") in the order they happen.
struct EventLog {
  std::vector<std::string> events;
  TNotifyEvent Note(const std::string& what) {
    return [this, what](TObject*) { events.push_back(what); };
  }
  void Clear() { events.clear(); }
};

using Events = std::vector<std::string>;

// Every UI test runs with scripted boxes, so nothing blocks.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitApplication();
    Application->ClearTerminated();
  }
  void TearDown() override { Screen->ResetSize(); }

  // Runs `act` once, as soon as `ready` holds, from the event loop that is running then (a modal
  // window's own loop included). Checked every few milliseconds; the check ends with the test.
  void WhenReady(std::function<bool()> ready, std::function<void()> act) {
    auto* poll = new QTimer(&timers);
    poll->setInterval(2);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, ready = std::move(ready), act = std::move(act)] {
      if (!ready()) return;
      poll->stop();
      act();
    });
    poll->start();
  }

  ScriptedUi script;
  EventLog log;
  // Context of the test's timers: whatever is still pending when the test ends is cancelled with it,
  // so that no timer of one test fires in a later one.
  QObject timers;
};
