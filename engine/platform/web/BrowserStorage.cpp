/*
 * Forwards to the page's script library, turning its int answers into bools, and decides for
 * itself only when a store's save calls for a flush.
 */
#include "engine/platform/web/BrowserStorage.h"

#include <utility>

#include "engine/core/PreferenceStore.h"

// In BrowserStorage.js, linked as a --js-library.
extern "C" {
void wp_storage_open(const char* name);
void wp_storage_read();
int wp_storage_loaded();
void wp_storage_flush();
int wp_storage_idle();
}

namespace wp {

BrowserStorage::BrowserStorage(std::string folder) : folder_(std::move(folder)) {
  wp_storage_open(folder_.c_str());
}

void BrowserStorage::Read() {
  wp_storage_read();
}

bool BrowserStorage::loaded() const {
  return wp_storage_loaded() != 0;
}

void BrowserStorage::Flush() {
  storeWasDirty_ = false;  // what the store held is in the folder now
  wp_storage_flush();
}

void BrowserStorage::FollowSaves(const PreferenceStore& prefs) {
  const bool dirty = prefs.dirty();
  // Dirty at the last call and clean now means the store has written in between: true then false
  // flushes once, false then false does nothing.
  if (storeWasDirty_ && !dirty) Flush();
  storeWasDirty_ = dirty;
}

bool BrowserStorage::idle() const {
  return wp_storage_idle() != 0;
}

}  // namespace wp
