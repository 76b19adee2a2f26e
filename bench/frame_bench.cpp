// Usage: frame_bench DATA_DIR [benchmark options]
//
// What a frame costs, from projection to finished page. So that figures compare between machines,
// each is also given in yardsticks: the time to clear a 640x480 depth array and picture and to copy
// the picture once, which is the least that any z-buffer program must do for a frame.
#include "common/display.h"
#include "common/grey_display.h"
#include "common/lighting.h"
#include "platform/fail.h"
#include "programs/brandel/flat_frame.h"
#include "programs/hestor/gouraud_picture.h"
#include "programs/quorlin/bmp_loader.h"
#include "programs/quorlin/textured_frame.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int later_frame = 3; // the first two also draw the progress dots and the side panels

struct Data {
    Object flat_object, lit_object;
    std::vector<std::int16_t> vertex_intensity;
    TexturedScene scene;
};

Data data;

// The loaders' console log would bury the results.
void load_quietly() {
    const int console = dup(STDOUT_FILENO);
    dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
    data.flat_object = load_object(brandel_object_file);
    data.lit_object = load_object(hestor_object_file);
    data.vertex_intensity = light_vertices(data.lit_object, set_up_light(), '\n');
    data.scene.object = load_object(textured_object_file, texture_line_reader(data.scene.records));
    load_texture_maps(data.scene.maps);
    std::fflush(stdout);
    dup2(console, STDOUT_FILENO);
}

void yardstick(benchmark::State& state) {
    constexpr std::size_t pixels = std::size_t{640} * 480;
    std::vector<float> depths(pixels);
    std::vector<std::uint8_t> picture(pixels), page(pixels);
    for ([[maybe_unused]] auto _ : state) {
        std::fill(depths.begin(), depths.end(), farthest_depth);
        std::fill(picture.begin(), picture.end(), 0);
        benchmark::DoNotOptimize(depths.data());
        benchmark::DoNotOptimize(picture.data());
        std::copy(picture.begin(), picture.end(), page.begin());
        benchmark::DoNotOptimize(page.data());
    }
}

// Averages over the whole turn.
template <class DrawFrame>
void time_spin(benchmark::State& state, float degrees_per_frame, DrawFrame draw_frame) {
    start_two_page_display();
    Band50 band;
    View view = brandel_start_view;
    for ([[maybe_unused]] auto _ : state) {
        view.rd2 += degrees_per_frame;
        rotation(view);
        draw_frame(band, view);
    }
}

void brandel_frame(benchmark::State& state) {
    time_spin(state, 20, [](Band50& band, const View& view) {
        draw_flat_frame(band, data.flat_object, view, later_frame);
    });
}

void quorlin_frame(benchmark::State& state) {
    time_spin(state, 30, [](Band50& band, const View& view) {
        draw_textured_frame(band, data.scene, view, later_frame, false);
    });
}

void hestor_picture(benchmark::State& state) {
    start_grey_display();
    Band10 band;
    for ([[maybe_unused]] auto _ : state)
        draw_gouraud_picture(band, data.lit_object, data.vertex_intensity);
}

BENCHMARK(yardstick)->Unit(benchmark::kMicrosecond);
BENCHMARK(brandel_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(quorlin_frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(hestor_picture)->Unit(benchmark::kMicrosecond);

class YardstickReporter : public benchmark::ConsoleReporter {
public:
    YardstickReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& reports) override {
        std::vector<Run> runs = reports;
        for (Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.run_name.function_name == "yardstick")
                yardstick_ = run.GetAdjustedCPUTime();
            if (run.run_type == Run::RT_Iteration && yardstick_ > 0)
                run.counters["yardsticks"] = run.GetAdjustedCPUTime() / yardstick_;
        }
        ConsoleReporter::ReportRuns(runs);
    }

private:
    double yardstick_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc != 2 || chdir(argv[1]) != 0)
        fail("Usage: frame_bench DATA_DIR [benchmark options]");
    load_quietly();
    YardstickReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
