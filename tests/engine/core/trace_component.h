/*
 * Sends each hook through Note, so components that share a trace leave one list in the order they
 * were called.
 */
#pragma once
// A component that writes each lifecycle call it receives into a shared trace, as "name:Hook".

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace loftwing::testing {

using Trace = std::vector<std::string>;

class TraceComponent : public engine::Component {
 public:
  TraceComponent(Trace& trace, std::string name) : trace_(trace), name_(std::move(name)) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  // One callback serves both directions, and the trace tells them apart as "Pause" and "Resume".
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }

  void Note(const std::string& what) { trace_.push_back(name_ + ":" + what); }

 private:
  // Not owned: the trace must outlive the component, whose OnDestroy still writes to it.
  Trace& trace_;
  std::string name_;
};

}  // namespace loftwing::testing
