// The phone's reachability provider against a real Java VM and stand-ins of Android's
// ConnectivityManager classes with Android's signatures: each network the stand-in reports
// reads as the state the game's network check expects, and each failure reads as not
// reachable with a message, nothing left pending in the VM.
#include <gtest/gtest.h>

#include <string>

#include "TestJvm.h"
#include "android/jni/JniBridge.h"
#include "android/jni/JniReachability.h"
#include "engine/core/Providers.h"

namespace {

using engine::Reachability;

// No HostBridge is installed here: reading the network needs only the VM and the current activity.
// The class references are local ones, valid because SetUp's frame stays open until TearDown and
// they are used on this thread only.
class JniReachabilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vm_ = TestJvm::vm();
    ASSERT_NE(vm_, nullptr) << TestJvm::error();
    env_ = TestJvm::env();
    ASSERT_EQ(env_->PushLocalFrame(32), 0);
    bridge_ = env_->FindClass(android_bridge::kGameBridgeClass);
    activityClass_ = env_->FindClass("org/twelveheroes/host/test/NetworkActivity");
    ASSERT_NE(bridge_, nullptr);
    ASSERT_NE(activityClass_, nullptr) << "the test classes are not on the class path";
  }
  // The activity is cleared before the frame is popped, because setActivity uses bridge_, a local
  // reference that dies with the frame.
  void TearDown() override {
    if (!env_) return;
    setActivity(nullptr);
    env_->PopLocalFrame(nullptr);
  }

  // Makes the activity described by `words` (NetworkActivity.of) the current one.
  void becomes(const char* words) {
    // The activity and the string are left for the frame to free. Two references per call and at
    // most eight calls in a test make 16, which with the two classes stays within the 32 asked for
    // in SetUp.
    jmethodID of = env_->GetStaticMethodID(activityClass_, "of",
                                           "(Ljava/lang/String;)Lorg/twelveheroes/host/test/NetworkActivity;");
    jobject activity = env_->CallStaticObjectMethod(activityClass_, of, env_->NewStringUTF(words));
    ASSERT_FALSE(env_->ExceptionCheck());
    setActivity(activity);
  }
  void setActivity(jobject activity) {
    jmethodID set = env_->GetStaticMethodID(bridge_, "setCurrentActivity", "(Ljava/lang/Object;)V");
    env_->CallStaticVoidMethod(bridge_, set, activity);
    ASSERT_FALSE(env_->ExceptionCheck());
  }

  JavaVM* vm_ = nullptr;
  JNIEnv* env_ = nullptr;
  jclass bridge_ = nullptr;
  jclass activityClass_ = nullptr;
};

// Without "internet" a network does not count, whatever carries it. With it, cellular alone is
// carrier data, while wifi, ethernet or a VPN makes it a local network even when cellular is
// listed too.
TEST_F(JniReachabilityTest, NetworksReadAsTheGameCountsThem) {
  struct Case {
    const char* network;
    Reachability expected;
  } cases[] = {
      {"wifi internet", Reachability::LocalAreaNetwork},
      {"ethernet internet", Reachability::LocalAreaNetwork},
      {"cellular internet", Reachability::CarrierData},
      {"cellular wifi internet", Reachability::LocalAreaNetwork},
      {"vpn cellular internet", Reachability::LocalAreaNetwork},
      {"wifi", Reachability::NotReachable},  // a network without internet (a captive link)
      {"cellular", Reachability::NotReachable},
      {"offline", Reachability::NotReachable},
  };
  // One object serves all the cases, so it must look up the current activity on each read and not
  // keep the first.
  android_bridge::JniReachability reachability(vm_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.network);
    becomes(c.network);
    std::string error;
    EXPECT_EQ(reachability.read(error), c.expected);
    // Being offline is an answer, not a failure: the message stays empty for the NotReachable
    // cases too.
    EXPECT_EQ(error, "");
    EXPECT_FALSE(env_->ExceptionCheck());
  }
}

// The state alone cannot tell a failure from being offline; the message does. The last case has a
// working wifi network and still reads as NotReachable, because the query itself is denied.
TEST_F(JniReachabilityTest, FailuresReadAsNotReachableNamingTheStep) {
  struct Case {
    const char* network;  // nullptr: no current activity
    const char* says;
  } cases[] = {
      {nullptr, "no current activity"},
      {"no-service", "has no ConnectivityManager"},
      {"denied wifi internet", "java.lang.SecurityException"},
  };
  android_bridge::JniReachability reachability(vm_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.network ? c.network : "(no activity)");
    if (c.network) becomes(c.network);
    else setActivity(nullptr);
    std::string error;
    EXPECT_EQ(reachability.read(error), Reachability::NotReachable);
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_FALSE(env_->ExceptionCheck());
  }
}

// The reader is set once and the activity changes afterwards, so state() must ask again each time.
// The phone is offline when the state is forced, so LocalAreaNetwork can only come from force().
TEST_F(JniReachabilityTest, EngineNetworkReadsThePhoneUnlessForced) {
  engine::Network network;
  network.setSystemReader(android_bridge::makeJniReachabilityReader(vm_));
  becomes("cellular internet");
  EXPECT_EQ(network.state(), Reachability::CarrierData);
  becomes("offline");
  EXPECT_EQ(network.state(), Reachability::NotReachable);
  network.force(Reachability::LocalAreaNetwork);
  EXPECT_EQ(network.state(), Reachability::LocalAreaNetwork);
}

}  // namespace
