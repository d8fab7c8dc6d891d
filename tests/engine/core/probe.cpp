/*
 * Registers the fixture components and the settings asset with the engine, so that lookups and
 * scene files can reach them, their fields and their methods by name. The quoted names have to
 * match those used in the tests and JSON fixtures. It also defines the filter over the shared call
 * log.
 */
#include "probe.hpp"

using vg::test::EarlyProbe;
using vg::test::PauseProbe;
using vg::test::Probe;
using vg::test::ProbeSettings;
using vg::test::Quiet;
using vg::test::Seeker;
using vg::test::Waiter;

VG_COMPONENT(Probe, vg::Component) {
    t.Field("Label", &Probe::Label);
    t.Field("Counter", &Probe::Counter);
    t.Field("Speed", &Probe::Speed);
    t.Field("Target", &Probe::Target);
    t.Field("Peer", &Probe::Peer);
    t.Field("Targets", &Probe::Targets);
    t.Method("Ping", &Probe::Ping);
    t.Method("Add", &Probe::Add);
    t.Method("Named", &Probe::Named);
    t.Method("Aim", &Probe::Aim);
}

// Lower orders update earlier, so this type runs ahead of Probe.
VG_COMPONENT(EarlyProbe, Probe) { t.Order(-100); }

VG_COMPONENT(PauseProbe, Probe) {}

VG_COMPONENT(Seeker, Probe) { t.Field("Seek", &Seeker::Seek); }

VG_COMPONENT(Waiter, vg::Component) { t.Method("Ring", &Waiter::Ring); }

VG_ASSET(ProbeSettings, vg::DataAsset) { t.Field("DisableIntro", &ProbeSettings::DisableIntro); }

VG_COMPONENT(Quiet, vg::Component) { t.Field("Value", &Quiet::Value); }

namespace vg::test {
std::vector<std::string> CallsMatching(const std::string& fragment) {
    // Copies the matches in call order, so the result outlives a later ClearCalls.
    std::vector<std::string> out;
    for (const auto& c : Calls())
        if (c.find(fragment) != std::string::npos) out.push_back(c);
    return out;
}
}  // namespace vg::test
