#pragma once
// A piece of sound. Its samples are made on demand, so a run without an audio device never pays for them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;
  // Mono, signed 16 bits, at kSampleRate.
  using Samples = std::vector<int16_t>;

  AudioClip(std::string name, double length, std::function<Samples()> render)
      : name_(std::move(name)), length_(length), render_(std::move(render)) {}

  const std::string& Name() const { return name_; }
  // Seconds.
  double Length() const { return length_; }
  Samples Render() const { return render_ ? render_() : Samples(); }

 private:
  std::string name_;
  double length_;
  std::function<Samples()> render_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
