#pragma once
// What the engine needs of a platform: events, real time, drawing and the frame cap.
#include <memory>
#include <string>

#include "engine/rect.h"
#include "engine/time.h"

#include "engine/audio/recording_audio_output.h"

namespace engine {

class Engine;
class Texture;

struct WindowConfig {
  std::string title = "Trovix 3D";
  // The size asked for; a smaller desktop gets the largest window of this shape that fits.
  int width = 720;
  int height = 1280;
  int targetFps = 60;
  // The shapes (width over height) of phone screens the game is laid out for. A window of any shape between fills
  // with the game; a wider one shows it in a column of the widest shape, a narrower one in a band of the narrowest,
  // and around it the scene's own background.
  float narrowestAspect = 9.f / 21.f;
  float widestAspect = 3.f / 4.f;
};

class Backend {
 public:
  virtual ~Backend() = default;
  virtual bool Headless() const = 0;
  // Moves pending platform events into the engine's input; false once the user closed the app.
  virtual bool PollEvents(Engine& engine) = 0;
  virtual void Render(Engine& engine) = 0;
  // Real seconds since start-up.
  virtual double RealSeconds() const = 0;
  // Seconds of the device's own clock, which no frame step moves: what network time-outs and retry delays
  // count, so that they last as long however fast frames are stepped.
  virtual double WallSeconds() const { return MonotonicSeconds(); }
  // Sleeps what is left of the frame for the target rate.
  virtual void WaitForNextFrame(double /*frameStartSeconds*/) {}
  virtual bool SaveScreenshot(const std::string& /*path*/) { return false; }
  // Decodes a picture file; null when it cannot, as on every backend without a decoder.
  virtual std::shared_ptr<Texture> LoadPicture(const std::string& /*path*/) { return nullptr; }
  virtual void KeepScreenOn(bool /*on*/) {}
  // Opens an http, https or mailto address with the system's handler, never through a shell; false for any other
  // address or when nothing could open it.
  bool OpenURL(const std::string& url);
  virtual void SetTargetFrameRate(int /*fps*/) {}
  virtual int TargetFrameRate() const { return 60; }
  virtual int WindowWidth() const { return 720; }
  virtual int WindowHeight() const { return 1280; }
  // The pixels at the screen's edges that cut-outs hide.
  virtual Insets SafeAreaInsets() const { return {}; }
  // Where sound goes; a backend without a device leaves it to the recording.
  virtual AudioOutput& Audio() { return recordedAudio_; }
  RecordingAudioOutput& RecordedAudio() { return recordedAudio_; }

 protected:
  // Gets only addresses that passed the check.
  virtual bool OpenCheckedUrl(const std::string& /*url*/) { return false; }

 private:
  RecordingAudioOutput recordedAudio_;
};

}  // namespace engine
