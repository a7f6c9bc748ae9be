#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene/scene.h"

namespace wickora {

// Game seconds in one physics step, which is also the longest a frame may be.
inline constexpr float kPhysicsStep = 0.02f;

// A scene that can be loaded. Its place in the table is its build index.
struct SceneEntry {
  std::string name;
  std::function<void(Scene&)> build;
};

// What a running game is given from outside.
struct EngineSetup {
  std::vector<SceneEntry> scenes;
  std::uint64_t seed = 1;
  // Where settings and saves are kept. Without one they last only as long as the game runs.
  std::filesystem::path data_folder;
  // The one local address to listen on and send from; empty for all.
  std::string address = "127.0.0.1";
  std::string broadcast_address = "127.0.0.2";
  // What each UDP port asks the system to keep of datagrams waiting; the system may give less.
  int receive_buffer_bytes = 8 << 20;
  std::function<std::chrono::system_clock::time_point()> calendar = [] { return std::chrono::system_clock::now(); };
};

// One running game: its scene, its clock, its services and the order of its frame.
class Engine {
 public:
  explicit Engine(EngineSetup setup = {});
  ~Engine();

  // Runs as many equal frames as it takes for none to be longer than a physics step.
  void Advance(float real_seconds);

  // The application goes to the background, or returns.
  void SetApplicationPaused(bool paused);

  // Asks whoever drives the game to end it.
  void RequestQuit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }

  // Ends the game as closing its window does: the application pause, then OnQuit.
  void Quit();

  Scene& scene() { return *scene_; }

  // The switch happens at the end of the frame. An unknown scene is an error, and changes nothing.
  void LoadScene(std::string_view name);
  void LoadScene(int build_index);

  // Switches a few frames later. Meanwhile load_progress grows from 0 to 0.9.
  void LoadSceneInBackground(std::string_view name);
  float load_progress() const;

  // Loads the first scene at once, outside any frame. Its components start in the first frame.
  void OpenScene(std::string_view name);

  float time_scale() const { return time_scale_; }
  void SetTimeScale(float scale) { time_scale_ = scale; }
  float frame_time() const { return frame_time_; }
  float real_frame_time() const { return real_frame_time_; }
  double time() const { return time_; }
  double real_time() const { return real_time_; }
  std::uint64_t frame_count() const { return frame_count_; }

  const EngineSetup& setup() const { return setup_; }
  Log& log() { return log_; }
  Random& random() { return random_; }
  Random& decoration_random() { return decoration_random_; }

  // This game's one T, made on first use (from the engine, if it takes one): services, class-wide values, art caches.
  template <class T>
  T& Shared() {
    if (const auto found = shared_.find(KeyOf<T>()); found != shared_.end()) return *static_cast<T*>(found->second);
    if constexpr (!std::is_aggregate_v<T> && std::is_constructible_v<T, Engine&>) {
      return Keep(std::make_shared<T>(*this));
    } else {
      return Keep(std::make_shared<T>());
    }
  }

 private:
  struct PendingLoad {
    const SceneEntry* entry;
    int frames_left;
  };

  template <class T>
  T& Keep(std::shared_ptr<T> value) {
    shared_[KeyOf<T>()] = value.get();
    shared_in_order_.push_back(value);
    return *value;
  }

  void RunFrame(float real_seconds);
  void AdvanceClocks(float real_seconds);
  void RunPhysics();
  void RequestLoad(std::string_view name, int frames);
  void SwitchSceneIfDue();

  EngineSetup setup_;
  Log log_;
  Random random_;
  Random decoration_random_;
  std::unordered_map<TypeKey, void*> shared_;
  std::vector<std::shared_ptr<void>> shared_in_order_;
  std::unique_ptr<Scene> scene_;
  std::optional<PendingLoad> load_;
  float time_scale_ = 1;
  float frame_time_ = 0;
  float real_frame_time_ = 0;
  double time_ = 0;
  double real_time_ = 0;
  double unsimulated_time_ = 0;
  std::uint64_t frame_count_ = 0;
  bool application_paused_ = false;
  bool quit_requested_ = false;
};

}  // namespace wickora
