// Feeds arbitrary bytes to the scene reader: it must fail cleanly (a LoadError), never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_io.hpp"
#include "engine/core/world.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static vg::log::Capture quiet;  // keep the fuzzer's output readable
    quiet.Clear();
    std::string text(reinterpret_cast<const char*>(data), size);
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return 0;
    vg::World world;
    vg::Scene& scene = world.CreateScene("fuzz", "fuzz.json", -1);
    try {
        vg::SceneIO::BuildScene(world, doc, "fuzz.json", scene);
        for (vg::SceneObject* root : std::vector<vg::SceneObject*>(scene.roots))
            world.Activate(*root);
        world.Step(0.02f);
    } catch (const vg::LoadError&) {
    }
    return 0;
}
