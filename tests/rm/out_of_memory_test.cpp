// Engine calls that allocate give E_OUTOFMEMORY, and throw nothing, whichever of their
// allocations fails; the failed call leaves the engine working. The binary replaces the global
// operator new so that a test can make the k-th allocation from now fail.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "tests/rm/rm_testing.h"

namespace {

std::atomic<long> allocationsBeforeFailure{-1};  // negative: none fails
std::atomic<bool> failed{false};

void* Allocate(std::size_t size) {
  if (allocationsBeforeFailure.load() >= 0 && allocationsBeforeFailure.fetch_sub(1) == 0) {
    failed = true;
    throw std::bad_alloc();
  }
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

using rm_testing::Stage;

// For k = 0, stride, 2 stride, ...: a fresh stage from `make`, then `call` with its k-th
// allocation failing, until a run allocates no more than k times. Every run with a failure gives
// E_OUTOFMEMORY or copes (S_OK); the run without one succeeds, and so does a draw after each failed
// run. With picture given, a run that copes and the draw after every run show exactly that picture.
template <class Make, class Call>
void EachAllocationFails(Make make, Call call, const std::vector<std::uint32_t>* picture = nullptr,
                         long stride = 1) {
  int refused = 0;
  for (long k = 0; k < 100000; k += stride) {
    std::unique_ptr<Stage> stage = make();
    failed = false;
    allocationsBeforeFailure = k;
    const HRESULT hr = call(*stage);
    allocationsBeforeFailure = -1;
    if (!failed) {
      EXPECT_EQ(hr, S_OK);
      EXPECT_GT(refused, 0) << "no allocation failure was refused";
      return;
    }
    EXPECT_TRUE(hr == E_OUTOFMEMORY || hr == S_OK) << "allocation " << k << ": " << hr;
    if (picture && hr == S_OK) {
      EXPECT_TRUE(stage->pixels == *picture) << "allocation " << k;
    }
    refused += hr == E_OUTOFMEMORY ? 1 : 0;
    stage->Draw();
    if (picture) {
      EXPECT_TRUE(stage->pixels == *picture) << "drawn after allocation " << k;
    }
    EXPECT_EQ(stage->viewport->Render(stage->scene.Get()), S_OK) << "after allocation " << k;
  }
  ADD_FAILURE() << "the call never ran without a failed allocation";
}

// A box and a ball in front of the camera.
std::unique_ptr<Stage> SmallScene() {
  auto stage = std::make_unique<Stage>(48, 32);
  rm::Engine* engine = stage->engine.Get();
  rm_testing::AddShape(engine, stage->scene.Get(),
                       rm_testing::MakeBox(engine, {1, 1, 1}, {1, 0, 0}).Get(), {-1, 0, 8});
  rm_testing::AddShape(engine, stage->scene.Get(),
                       rm_testing::MakeSphere(engine, 1, 6, {0, 1, 0}).Get(), {1.5f, 0, 8});
  return stage;
}

// The whole table, anti-aliased, large enough for four bands, and with enough corners that
// the vertex stage runs on the workers too.
std::unique_ptr<Stage> ThreadedTable() {
  auto stage = std::make_unique<Stage>(640, 480);
  if (stage->device->SetRenderOptions({true, 4}) != S_OK) ADD_FAILURE() << "options refused";
  rm_testing::BuildTable(stage.get(), 28);
  return stage;
}

// Every allocation of the render fails in turn (about 2,800 runs); under the sanitizers, which
// make each run many times slower, every seventh.
#if defined(__SANITIZE_ADDRESS__)
constexpr long THREADED_STRIDE = 7;
#else
constexpr long THREADED_STRIDE = 1;
#endif

TEST(OutOfMemory, ARenderOnFourThreadsRefusesEveryFailedAllocation) {
  std::unique_ptr<Stage> whole = ThreadedTable();
  whole->Draw();
  const std::vector<std::uint32_t> picture = whole->pixels;
  EachAllocationFails(
      ThreadedTable,
      [](Stage& s) {
        if (const HRESULT hr = s.viewport->Clear(); hr != S_OK) return hr;
        return s.viewport->Render(s.scene.Get());
      },
      &picture, THREADED_STRIDE);
}

TEST(OutOfMemory, EveryAllocatingCallRefusesAFailedAllocation) {
  EachAllocationFails(SmallScene, [](Stage& s) {
    if (const HRESULT hr = s.viewport->Clear(); hr != S_OK) return hr;
    return s.viewport->Render(s.scene.Get());
  });
  EachAllocationFails(SmallScene, [](Stage& s) {
    rm::Ref<rm::PickedArray> picked;
    return s.viewport->Pick(14, 16, picked.Out());
  });
  EachAllocationFails(SmallScene, [](Stage& s) {
    rm::Ref<rm::Frame> frame;
    return s.engine->CreateFrame(s.scene.Get(), frame.Out());
  });
  EachAllocationFails(SmallScene, [](Stage& s) {
    rm::Ref<rm::MeshBuilder> mesh;
    if (const HRESULT hr = s.engine->CreateMeshBuilder(mesh.Out()); hr != S_OK) return hr;
    const rm::D3DVECTOR corners[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const std::uint32_t faces[] = {3, 0, 1, 2, 0};
    if (const HRESULT hr = mesh->AddFaces(3, corners, 0, nullptr, faces); hr != S_OK) return hr;
    return mesh->GenerateNormals();
  });
}

}  // namespace
