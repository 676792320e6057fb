// What the person waits for: the play call, and a picture change in the preview.
#include "main/form1.h"
#include "media/lmdgraphiclist.h"
#include "media/lmdlimage.h"
#include "media/lmdwavelist.h"
#include "platform/application.h"
#include "platform/bitbtn.h"
#include "platform/qt/combobox.h"
#include "platform/jpegimage.h"
#include "platform/qt/form.h"
#include "platform/sound.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <chrono>
#include <thread>

namespace {

TForm1 &Window()
{
    static TForm1 *form = [] {
        auto *created = new TForm1;
        created->Show();
        QApplication::processEvents();
        return created;
    }();
    return *form;
}

// The play call as Play makes it, alternating two clips so that each call replaces a sound.
void PlayCall(benchmark::State &state)
{
    const media::TLMDWaveList &clips = *Window().wvl;
    clips.Item(0)->Play(); // the sound system starts on the first play
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    int k = 0;
    for (auto _ : state) {
        clips.Item(k)->Play();
        k ^= 1;
    }
    clips.Item(0)->Stop();
    state.counters["devices"] = platform::waveOutGetNumDevs();
}
BENCHMARK(PlayCall)->UseRealTime();

// Decoding one picture with libjpeg.
void DecodePicture(benchmark::State &state)
{
    const platform::TBytes heart = Window().gl1->Picture(5)->Data();
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::TJPEGImage::Decode(heart));
}
BENCHMARK(DecodePicture);

// A picture change as the selector makes it: a new entry, drawn at once. With decode: each
// entry's first showing; without: every later one.
void PictureChange(benchmark::State &state)
{
    TForm1 &w = Window();
    const bool decode = state.range(0) != 0;
    int entry = 5;
    for (auto _ : state) {
        if (decode) {
            state.PauseTiming();
            w.gl1->SetItems(w.gl1->Items()); // forget the decoded pictures
            state.ResumeTiming();
        }
        w.image1->SetListIndex(entry);
        w.image1->Native().Widget().repaint();
        entry = entry == 5 ? 6 : 5;
    }
}
BENCHMARK(PictureChange)->Arg(1)->Arg(0)->ArgName("decode");

// The sound selector's handler: stop, enable Play, look up, recompose.
void SoundChange(benchmark::State &state)
{
    TForm1 &w = Window();
    int position = 1;
    for (auto _ : state) {
        platform::qt::PeerOf<platform::qt::ComboBox>(*w.ComboBox2).setCurrentIndex(position);
        w.ComboBox2Change(w.ComboBox2);
        position = position % 20 + 1;
    }
}
BENCHMARK(SoundChange);

// The copy button's handler: select the word at the caret and put it on the clipboard.
void Copy(benchmark::State &state)
{
    TForm1 &w = Window();
    for (auto _ : state)
        w.BitBtn1Click(w.BitBtn1);
}
BENCHMARK(Copy);

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::TApplication Application(argc, argv);
    Application.Initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::_Exit(0); // the sound thread may still be busy; its work does not matter now
}
