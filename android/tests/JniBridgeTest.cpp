// The JNI host bridge against a real Java VM: the game's calls reach a Java activity with
// their arguments, every failure comes back as HostCallError with nothing left pending in
// the VM, and the activity's answers, sent from Java threads, are taken on the game thread.
#include <gtest/gtest.h>

#include <cstdarg>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TestJvm.h"
#include "android/jni/JniBridge.h"
#include "android/jni/JniHostBackend.h"
#include "android/jni/JniStrings.h"
#include "engine/bridge/HostBridge.h"
#include "protocol/HostProtocol.h"

namespace {

using android_bridge::fromJavaString;
using Call = std::vector<std::string>;  // method name, then its arguments

// JNI's slash form of the class name, as FindClass takes it; the keep rules read at the end of
// this file write class names with dots.
constexpr const char* kActivityClass = "org/twelveheroes/host/test/RecordingActivity";
// The tests count on the Java activity accepting this password: a login with it is answered "1",
// one with another password "Wrong password".
constexpr const char* kGoodPassword = "open-sesame";

// Fixture for one test thread and one Java VM that outlives each test. The current activity and
// the installed bridge are state outside the fixture object, so SetUp sets both and TearDown
// clears both; a test that changes either must leave TearDown able to run.
class JniBridgeTest : public ::testing::Test {
 protected:
  // A failed ASSERT leaves SetUp early and the test body is skipped, but TearDown still runs, so
  // it has to cope with members that are still null.
  void SetUp() override {
    vm_ = TestJvm::vm();
    ASSERT_NE(vm_, nullptr) << TestJvm::error();
    env_ = TestJvm::env();
    ASSERT_NE(env_, nullptr);
    // The test thread never returns to Java; its own local references go with this frame.
    ASSERT_EQ(env_->PushLocalFrame(64), 0);
    // FindClass gives a local reference, or null with an exception pending. global() handles both:
    // it trades the local for a global reference, which TearDown must delete, or prints and clears
    // the exception so that the ASSERTs below can report the null.
    activityClass_ = static_cast<jclass>(global(env_->FindClass(kActivityClass)));
    bridgeClass_ = static_cast<jclass>(global(env_->FindClass(android_bridge::kGameBridgeClass)));
    ASSERT_NE(activityClass_, nullptr) << "the test classes are not on the class path";
    ASSERT_NE(bridgeClass_, nullptr);
    activity_ = newActivity();
    setCurrentActivity(activity_);
    android_bridge::installJniBridge(vm_, &bridge_);
  }

  // Each activity is waited for and shut down first, then the bridge is uninstalled, and bridge_
  // is destroyed only after this returns. The order matters because installJniBridge was given the
  // address of bridge_, and Java threads may still be sending answers to it.
  void TearDown() override {
    if (!env_) return;
    for (jobject a : activities_) {
      callVoid(a, "awaitAnswers", "()V");
      callVoid(a, "shutdown", "()V");
      env_->DeleteGlobalRef(a);
    }
    // Some tests have already uninstalled the bridge when they end, so this can be the second
    // uninstall in a row.
    android_bridge::uninstallJniBridge();
    setCurrentActivity(nullptr);
    env_->DeleteGlobalRef(activityClass_);
    env_->DeleteGlobalRef(bridgeClass_);
    // Frees the local references that the test left open on this thread, for instance classes it
    // looked up and never deleted. It pairs with PushLocalFrame in SetUp and comes last, after the
    // JNI calls above.
    env_->PopLocalFrame(nullptr);
  }

  // Takes over `local`: the caller must not use or delete it afterwards. Null is read as a failed
  // JNI call whose exception is still pending; it is printed and cleared here, since few JNI
  // functions may be called while one is pending.
  jobject global(jobject local) {
    if (!local) {
      env_->ExceptionDescribe();
      env_->ExceptionClear();
      return nullptr;
    }
    jobject g = env_->NewGlobalRef(local);
    env_->DeleteLocalRef(local);
    return g;
  }

  // The returned global reference belongs to activities_, and TearDown deletes it, so tests must
  // not. A new activity gets no host calls until setCurrentActivity makes it the current one.
  jobject newActivity() {
    jmethodID init = env_->GetMethodID(activityClass_, "<init>", "()V");
    jobject a = global(env_->NewObject(activityClass_, init));
    activities_.push_back(a);
    return a;
  }

  // Null means that there is no current activity. The value is kept on the Java side by a static
  // method's class, so it would carry over into the next test if TearDown did not reset it.
  void setCurrentActivity(jobject activity) {
    jmethodID set = env_->GetStaticMethodID(bridgeClass_, "setCurrentActivity", "(Ljava/lang/Object;)V");
    env_->CallStaticVoidMethod(bridgeClass_, set, activity);
    expectNoJavaException("GameBridge.setCurrentActivity");
  }

  // Calls a void Java method found on the object's own class. The variadic arguments go to the VM
  // as they are, so they must match `signature` in number and type; nothing checks that here.
  // Strings must be passed as jstring, never as C++ strings.
  void callVoid(jobject object, const char* name, const char* signature, ...) {
    jclass cls = env_->GetObjectClass(object);
    jmethodID id = env_->GetMethodID(cls, name, signature);
    env_->DeleteLocalRef(cls);
    // Returns from this helper only, and the calling test goes on. It stands before va_start, so
    // the early return leaves no va_end owed.
    ASSERT_NE(id, nullptr) << name;
    va_list args;
    va_start(args, signature);
    env_->CallVoidMethodV(object, id, args);
    va_end(args);
    expectNoJavaException(name);
  }

  // Records a failure without stopping the test, and clears the exception so that the JNI calls
  // that follow, TearDown's included, are allowed again.
  void expectNoJavaException(const std::string& where) {
    if (env_->ExceptionCheck()) {
      env_->ExceptionDescribe();
      env_->ExceptionClear();
      ADD_FAILURE() << "Java exception in " << where;
    }
  }

  // The method is looked up on activityClass_, not on the object's own class as callVoid does, so
  // `object` must be an instance of that class. The same holds for callBool.
  jint callInt(jobject object, const char* name) {
    jint value = env_->CallIntMethod(object, env_->GetMethodID(activityClass_, name, "()I"));
    expectNoJavaException(name);
    return value;
  }

  bool callBool(jobject object, const char* name) {
    jboolean value = env_->CallBooleanMethod(object, env_->GetMethodID(activityClass_, name, "()Z"));
    expectNoJavaException(name);
    return value;
  }

  // Arms one failure: the next call of `method` on activity_ throws an IllegalStateException with
  // `message`, and the one after it works again. NewStringUTF is good enough here because the
  // texts are ASCII, for which modified UTF-8 and UTF-8 are the same.
  void failNextCall(const char* method, const char* message) {
    jstring m = env_->NewStringUTF(method);
    jstring text = env_->NewStringUTF(message);
    callVoid(activity_, "failNextCall", "(Ljava/lang/String;Ljava/lang/String;)V", m, text);
    env_->DeleteLocalRef(m);
    env_->DeleteLocalRef(text);
  }

  // The activity's recorded calls as Java arrays; a local reference.
  jobjectArray takeCallsRaw(jobject activity) {
    // The signature is that of a String[][]: one inner array per call, the method name first.
    // Taking also empties the record, which is why a test can take once per round and see only
    // that round's calls.
    jmethodID take = env_->GetMethodID(activityClass_, "takeCalls", "()[[Ljava/lang/String;");
    auto calls = static_cast<jobjectArray>(env_->CallObjectMethod(activity, take));
    expectNoJavaException("takeCalls");
    return calls;
  }

  // Copies the record into C++ strings. The references are deleted as the loops go, so at most
  // three are open at once (the outer array, one call, one string) however many calls were
  // recorded. A null outer array gives an empty list, because the loop tests `calls` before asking
  // its length.
  std::vector<Call> takeCalls(jobject activity) {
    std::vector<Call> out;
    jobjectArray calls = takeCallsRaw(activity);
    for (jsize i = 0; calls && i < env_->GetArrayLength(calls); ++i) {
      auto call = static_cast<jobjectArray>(env_->GetObjectArrayElement(calls, i));
      Call c;
      for (jsize j = 0; j < env_->GetArrayLength(call); ++j) {
        auto s = static_cast<jstring>(env_->GetObjectArrayElement(call, j));
        c.push_back(fromJavaString(env_, s));
        env_->DeleteLocalRef(s);
      }
      out.push_back(c);
      env_->DeleteLocalRef(call);
    }
    env_->DeleteLocalRef(calls);
    return out;
  }

  // The message of the HostCallError that the call throws; "" when it does not throw.
  // Checks that no Java exception is left pending on this thread either way.
  std::string callError(const std::string& method, const std::vector<std::string>& args) {
    // Stays "" unless a HostCallError is caught, so tests compare with "" to say that the call
    // succeeded. An exception of another type is not caught here and fails the test.
    std::string error;
    try {
      bridge_.call(method, args);
    } catch (const engine::HostCallError& e) {
      error = e.what();
    }
    EXPECT_FALSE(env_->ExceptionCheck()) << "a Java exception was left pending by " << method;
    // Clears what the check above may have found, so that one leaked exception is reported once
    // and does not disturb the calls that follow.
    env_->ExceptionClear();
    return error;
  }

  // The wait has to come before takeDue: answers are sent from Java threads, and one still under
  // way would be missing from the result. Only activity_ is waited for, and only bridge_ is
  // drained.
  std::vector<engine::HostMessage> awaitAnswers() {
    callVoid(activity_, "awaitAnswers", "()V");
    return bridge_.takeDue(0);
  }

  JavaVM* vm_ = nullptr;
  JNIEnv* env_ = nullptr;
  jclass activityClass_ = nullptr;
  jclass bridgeClass_ = nullptr;
  jobject activity_ = nullptr;
  // Owns the global references of all activities made by newActivity; activity_ is the first of
  // them, not a reference of its own.
  std::vector<jobject> activities_;
  // Installed by address in SetUp. Tests send host calls through it and take the activity's
  // answers from it.
  engine::HostBridge bridge_;
};

// Turns a message into a plain list of strings, which EXPECT_EQ can compare and print.
std::vector<std::string> fields(const engine::HostMessage& m) { return {m.object, m.method, m.arg}; }

// A plain TEST, since building a signature needs no Java VM. Host methods return void and take
// only strings, so the argument count alone fixes the signature: 2 gives two String parameters and
// V.
TEST(JniSignature, OneStringParameterPerArgument) {
  const std::vector<std::pair<std::size_t, std::string>> cases = {
      {0, "()V"},
      {1, "(Ljava/lang/String;)V"},
      {2, "(Ljava/lang/String;Ljava/lang/String;)V"},
      {3, "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
  };
  for (const auto& [count, signature] : cases)
    EXPECT_EQ(android_bridge::stringMethodSignature(count), signature) << count;
}

// The last call ends in an empty argument. It must arrive as an empty string: if it were dropped,
// the lookup would be for SendEvent with one String, which the activity does not have.
TEST_F(JniBridgeTest, CallsArriveWithTheirArgumentsInOrder) {
  const std::vector<Call> calls = {
      {"SendEvent", "Talvo_Start", "1"},
      {"SendLogin", "hero", "pw"},
      {"SendReg", "newbie", "pw2"},
      {"SendThirdLogin"},
      {"SendDelUser"},
      {"SendPurchase", "coin_60", "5f0c", "Coin", "1"},
      {"SendPurchaseAck", "5f0c"},
      {"SendEvent", "Login_Success", ""},
  };
  // Element 0 is the method and the rest are its arguments; for {"SendThirdLogin"} the rest is an
  // empty list.
  for (const Call& c : calls) bridge_.call(c[0], Call(c.begin() + 1, c.end()));
  EXPECT_EQ(takeCalls(activity_), calls);
}

// Calls each method of the protocol table with as many arguments as the table lists. A method that
// is in the table but missing on the activity, or there with another number of strings, fails here
// by name.
TEST_F(JniBridgeTest, EveryMethodOfTheProtocolTableReachesTheActivity) {
  std::vector<Call> expected;
  for (const auto& m : hostproto::kHostMethods) {
    Call c{m.name};
    // The table's own text for an argument doubles as its value, so arguments that arrive in the
    // wrong order show up in the comparison.
    for (const char* arg : m.args) c.push_back(arg);
    EXPECT_EQ(callError(m.name, Call(c.begin() + 1, c.end())), "") << m.name;
    expected.push_back(c);
  }
  EXPECT_EQ(takeCalls(activity_), expected);
}

// Java and C++ each hold their own copy of these names, and a message whose name differs between
// them would not be recognised. A change on one side alone fails here; a new constant is covered
// only once it has a row in this list.
TEST_F(JniBridgeTest, JavaProtocolNamesAreTheTables) {
  namespace proto = hostproto;
  const std::pair<const char*, std::string> fields[] = {
      {"START_MANAGER", proto::kStartManager},   {"UI_MANAGER", proto::kUiManager},
      {"REG_RESULT", proto::kRegResult},         {"LOGIN_RESULT", proto::kLoginResult},
      {"THIRD_LOGIN_RESULT", proto::kThirdLoginResult}, {"SHOP_RESULT", proto::kShopResult},
      {"OWED_PURCHASES", proto::kOwedPurchases}, {"PRODUCT_PRICES", proto::kProductPrices},
      {"SUCCESS", proto::kSuccess},
      {"OWED_SEPARATOR", std::string(1, proto::kOwedSeparator)},
  };
  jclass cls = env_->FindClass("org/twelveheroes/host/HostProtocol");
  ASSERT_NE(cls, nullptr);
  for (const auto& [field, value] : fields) {
    jfieldID id = env_->GetStaticFieldID(cls, field, "Ljava/lang/String;");
    ASSERT_NE(id, nullptr) << "HostProtocol." << field;
    auto s = static_cast<jstring>(env_->GetStaticObjectField(cls, id));
    EXPECT_EQ(fromJavaString(env_, s), value) << "HostProtocol." << field;
    env_->DeleteLocalRef(s);
  }
  env_->DeleteLocalRef(cls);
}

// The emoji lies outside the BMP, so it must reach Java as a surrogate pair, making the first
// argument four UTF-16 units long. The byte 0xFF cannot occur in UTF-8 and becomes one U+FFFD, so
// the second argument has three units.
TEST_F(JniBridgeTest, TextReachesJavaAsUnicode) {
  bridge_.call("SendLogin", {"你好😀", "a\xffz"});
  jobjectArray calls = takeCallsRaw(activity_);
  ASSERT_EQ(env_->GetArrayLength(calls), 1);
  auto call = static_cast<jobjectArray>(env_->GetObjectArrayElement(calls, 0));
  const std::vector<std::u16string> expected = {u"SendLogin", u"你好\U0001F600", u"a\uFFFDz"};
  ASSERT_EQ(env_->GetArrayLength(call), jsize(expected.size()));
  jclass object = env_->FindClass("java/lang/Object");
  jmethodID equals = env_->GetMethodID(object, "equals", "(Ljava/lang/Object;)Z");
  env_->DeleteLocalRef(object);
  // The comparison is made by Java's String.equals against strings built straight from UTF-16.
  // Going through fromJavaString would test one conversion with the other, and errors in both
  // could cancel out; it serves only for the failure message.
  for (std::size_t i = 0; i < expected.size(); ++i) {
    jobject got = env_->GetObjectArrayElement(call, jsize(i));
    // NewString takes a length in UTF-16 units, not in characters, which is what u16string::size()
    // gives.
    jstring want = env_->NewString(reinterpret_cast<const jchar*>(expected[i].data()), jsize(expected[i].size()));
    const bool same = env_->CallBooleanMethod(want, equals, got);
    expectNoJavaException("String.equals");
    EXPECT_TRUE(same) << "argument " << i << ": " << fromJavaString(env_, static_cast<jstring>(got));
    env_->DeleteLocalRef(got);
    env_->DeleteLocalRef(want);
  }
  env_->DeleteLocalRef(call);
  env_->DeleteLocalRef(calls);
}

TEST_F(JniBridgeTest, MethodThatThrowsGivesHostCallErrorAndLaterCallsWork) {
  // Only the next call fails. The error must name the method with its parameter types as well as
  // the Java exception with its text, since the caller sees nothing else of what happened in Java.
  failNextCall("SendPurchase", "the store is closed");
  const std::string error = callError("SendPurchase", {"coin_60", "5f0c", "Coin", "1"});
  EXPECT_NE(error.find("SendPurchase(String, String, String, String)"), std::string::npos) << error;
  EXPECT_NE(error.find("java.lang.IllegalStateException: the store is closed"), std::string::npos) << error;

  // The same call again, now without the armed failure. It would not get through if the first
  // exception were still pending. The record then holds one call, so the failed one was not
  // recorded.
  EXPECT_EQ(callError("SendPurchase", {"coin_60", "5f0c", "Coin", "1"}), "");
  EXPECT_EQ(takeCalls(activity_), (std::vector<Call>{{"SendPurchase", "coin_60", "5f0c", "Coin", "1"}}));
}

TEST_F(JniBridgeTest, MissingMethodGivesHostCallErrorAndLaterCallsWork) {
  struct Case {
    std::string method;
    std::vector<std::string> args;
    std::string expected;  // part of the error message
  };
  // Two kinds of failure. The first four have valid names but no method with that many String
  // parameters, because the lookup goes by name and signature together. The last four are not Java
  // identifiers: empty, with a space, with a byte that is not UTF-8 (shown escaped in the
  // message), and starting with a digit.
  const std::vector<Case> cases = {
      {"SendNothing", {}, "RecordingActivity has no method SendNothing() (java.lang.NoSuchMethodError"},
      {"SendEvent", {"only a name"}, "has no method SendEvent(String) (java.lang.NoSuchMethodError"},
      {"SendDelUser", {"unexpected"}, "has no method SendDelUser(String)"},
      {"SendPurchase", {"a", "b", "c"}, "has no method SendPurchase(String, String, String)"},
      {"", {}, "\"\" is not a Java method name"},
      {"Send Event", {"a", "b"}, "\"Send Event\" is not a Java method name"},
      {"Send\xff", {}, "\"Send\\xff\" is not a Java method name"},
      {"9Lives", {}, "is not a Java method name"},
  };
  for (const Case& c : cases) {
    const std::string error = callError(c.method, c.args);
    EXPECT_NE(error.find(c.expected), std::string::npos) << "method \"" << c.method << "\": " << error;
    // A good call after each bad one shows that the failure left the thread usable. With eight
    // cases the record must be exactly eight SendDelUser calls; the one with an unexpected
    // argument must not be among them.
    EXPECT_EQ(callError("SendDelUser", {}), "") << "after " << c.method;
  }
  EXPECT_EQ(takeCalls(activity_), std::vector<Call>(cases.size(), Call{"SendDelUser"}));
}

// The bridge stays installed while the activity is gone. Setting an activity again is enough for
// calls to work, with no new install.
TEST_F(JniBridgeTest, NullCurrentActivityGivesHostCallErrorAndLaterCallsWork) {
  setCurrentActivity(nullptr);
  const std::string error = callError("SendEvent", {"Talvo_Start", "1"});
  EXPECT_NE(error.find("no current activity"), std::string::npos) << error;

  setCurrentActivity(activity_);
  EXPECT_EQ(callError("SendEvent", {"Talvo_Start", "1"}), "");
  EXPECT_EQ(takeCalls(activity_), (std::vector<Call>{{"SendEvent", "Talvo_Start", "1"}}));
}

TEST_F(JniBridgeTest, CallsLeaveNoLocalReferencesBehind) {
  // This thread never returns to Java, as a game thread does not: a local reference the
  // bridge forgot would keep its Java object alive for the rest of the thread (and on a
  // phone fill the thread's small reference table until the process is killed).
  failNextCall("SendPurchase", "declined");
  // The failing call is included because the error path makes references of its own: the exception
  // and what is read from it for the message.
  EXPECT_NE(callError("SendPurchase", {"gem_pack", "5f0d", "Coin", "2"}), "");
  for (int i = 0; i < 3; ++i) bridge_.call("SendEvent", {"Event" + std::to_string(i), "1"});
  callVoid(activity_, "forgetCallsButWatchArguments", "()V");
  // Checked before the collection below, because with nothing watched that check would prove
  // nothing. The failed purchase gives 1 exception and 4 arguments, the three events 2 arguments
  // each: 5 + 6 = 11.
  ASSERT_EQ(callInt(activity_, "watchedCount"), 5 + 3 * 2);  // the exception and its four arguments, then the events' arguments
  EXPECT_TRUE(callBool(activity_, "watchedObjectsCollected"));
}

// The current activity changes between two calls with no reinstall. If the bridge kept the
// activity from its first call, "second" would land in the old activity's record.
TEST_F(JniBridgeTest, ActivityIsLookedUpOnEachCall) {
  jobject next = newActivity();
  bridge_.call("SendEvent", {"first", "1"});
  setCurrentActivity(next);
  bridge_.call("SendEvent", {"second", "1"});
  EXPECT_EQ(takeCalls(activity_), (std::vector<Call>{{"SendEvent", "first", "1"}}));
  EXPECT_EQ(takeCalls(next), (std::vector<Call>{{"SendEvent", "second", "1"}}));
}

// Requests go out on this thread, the answers come back from Java, and awaitAnswers takes them
// here. The expected list follows the order of the requests, so the test also fails if answers are
// reordered.
TEST_F(JniBridgeTest, AnswersFromAJavaThreadAreTakenOnTheGameThread) {
  bridge_.call("SendLogin", {"hero", kGoodPassword});
  bridge_.call("SendLogin", {"hero", "guess"});
  bridge_.call("SendReg", {"hero", "pw"});
  bridge_.call("SendThirdLogin", {});
  bridge_.call("SendPurchase", {"twelveheroes.recharge.1", "5f0c", "Coin", "1"});
  jclass stringClass = env_->FindClass("java/lang/String");
  jobjectArray owed = env_->NewObjectArray(2, stringClass, nullptr);
  for (jsize i = 0; i < 2; ++i) {
    jstring id = env_->NewStringUTF(i ? "twelveheroes.recharge.9" : "twelveheroes.recharge.1");
    env_->SetObjectArrayElement(owed, i, id);
    env_->DeleteLocalRef(id);
  }
  // No host call asks for this message; the Java side starts it. The two ids arrive as one
  // argument joined by a comma, the separator that the protocol names test compares.
  callVoid(activity_, "sendOwed", "([Ljava/lang/String;)V", owed);
  env_->DeleteLocalRef(owed);
  env_->DeleteLocalRef(stringClass);
  std::vector<std::vector<std::string>> got;
  for (const auto& m : awaitAnswers()) got.push_back(fields(m));
  const std::vector<std::vector<std::string>> expected = {
      {"StartManager", "LoginResult", "1"},
      {"StartManager", "LoginResult", "Wrong password"},
      {"StartManager", "RegResult", "用户名已存在 😀"},
      {"StartManager", "ThirdLoginResult", "1"},
      {"UiManager", "ShopResult",
       hostproto::formatPurchaseAnswer({"5f0c", "paid", "twelveheroes.recharge.1", "Coin", 1, {}})},
      {"UiManager", "OwedPurchases", "twelveheroes.recharge.1,twelveheroes.recharge.9"},
  };
  EXPECT_EQ(got, expected);
  // The one takeDue in awaitAnswers must have emptied the queue, so an extra or late message fails
  // here.
  EXPECT_FALSE(bridge_.hasPending());
}

// Java passes null for the object name and the argument. The message must still be queued, with ""
// in both places, rather than be dropped or crash the conversion.
TEST_F(JniBridgeTest, NullStringsFromJavaArriveEmpty) {
  jstring method = env_->NewStringUTF("RegResult");
  callVoid(activity_, "answerLater", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
           nullptr, method, nullptr);
  env_->DeleteLocalRef(method);
  const auto messages = awaitAnswers();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(fields(messages[0]), (std::vector<std::string>{"", "RegResult", ""}));
}

// Four threads send 250 messages each, 1000 in all. How the threads interleave is left open; only
// the order within each thread is checked.
TEST_F(JniBridgeTest, MessagesFromManyJavaThreadsAreAllQueuedInEachThreadsOrder) {
  constexpr int kThreads = 4, kEach = 250;
  jmethodID send = env_->GetStaticMethodID(activityClass_, "sendFromThreads", "(II)V");
  // There is no awaitAnswers here, so the test relies on this call returning only after its
  // threads have sent everything.
  env_->CallStaticVoidMethod(activityClass_, send, jint(kThreads), jint(kEach));
  expectNoJavaException("sendFromThreads");

  // next[s] is the number expected in the next message of sender s. "Sender2" with argument "0"
  // must be that sender's first message, and its second must carry "1", whatever the others sent
  // in between.
  std::vector<int> next(kThreads, 0);
  const auto messages = bridge_.takeDue(0);
  ASSERT_EQ(messages.size(), std::size_t(kThreads * kEach));
  for (const auto& m : messages) {
    // rfind with position 0 matches only at the start of the name, so the 6 characters skipped
    // below are known to be "Sender" and the rest is the sender's number.
    ASSERT_EQ(m.object.rfind("Sender", 0), 0u) << m.object;
    const int sender = std::stoi(m.object.substr(6));
    ASSERT_EQ(m.arg, std::to_string(next[sender])) << m.object;
    ++next[sender];
  }
}

TEST_F(JniBridgeTest, CallsWorkFromANativeThreadTheVmDoesNotKnowYet) {
  // Twice: the first thread's exit detaches it, and a new thread attaches afresh.
  for (int round = 0; round < 2; ++round) {
    // The starting values are those of a failed run: if the thread stops early, or GetEnv finds it
    // not attached, the checks after join() fail instead of passing by default.
    std::string goodError = "not run", badError;
    bool pendingAfterFailure = true;
    // Results are passed out through captured locals and checked only after join(), so they are
    // not read while the thread writes them. HostCallError is caught inside, because an exception
    // leaving a thread's function ends the process.
    std::thread game([&] {
      try {
        bridge_.call("SendEvent", {"from_thread", std::to_string(round)});
        goodError.clear();
      } catch (const engine::HostCallError& e) {
        goodError = e.what();
      }
      try {
        bridge_.call("SendNothing", {});
      } catch (const engine::HostCallError& e) {
        badError = e.what();
      }
      void* env = nullptr;
      // GetEnv does not attach a thread, so JNI_OK shows that the calls above did, and that the
      // attachment lasts beyond a single call.
      if (vm_->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK)
        pendingAfterFailure = static_cast<JNIEnv*>(env)->ExceptionCheck();
    });
    game.join();
    EXPECT_EQ(goodError, "");
    EXPECT_NE(badError.find("has no method SendNothing()"), std::string::npos) << badError;
    EXPECT_FALSE(pendingAfterFailure);
    EXPECT_EQ(takeCalls(activity_), (std::vector<Call>{{"SendEvent", "from_thread", std::to_string(round)}}));
  }
}

TEST_F(JniBridgeTest, MessagesAfterUninstallAreDroppedAndReinstallReceivesAgain) {
  jstring object = env_->NewStringUTF("StartManager");
  jstring method = env_->NewStringUTF("LoginResult");
  jstring arg = env_->NewStringUTF("1");
  const char* signature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

  // The activity answers as usual, but no HostBridge is installed to take the message. It must be
  // dropped without an error in Java, and not be kept for a later install.
  android_bridge::uninstallJniBridge();
  callVoid(activity_, "answerLater", signature, object, method, arg);
  EXPECT_TRUE(awaitAnswers().empty());

  engine::HostBridge other;
  android_bridge::installJniBridge(vm_, &other);
  callVoid(activity_, "answerLater", signature, object, method, arg);
  // Not the awaitAnswers() helper: that one would drain bridge_, and a message wrongly sent there
  // would be gone before the next check.
  callVoid(activity_, "awaitAnswers", "()V");
  EXPECT_FALSE(bridge_.hasPending());
  const auto messages = other.takeDue(0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(fields(messages[0]), (std::vector<std::string>{"StartManager", "LoginResult", "1"}));
  // `other` is a local, so it has to be uninstalled before it goes out of scope.
  android_bridge::uninstallJniBridge();

  env_->DeleteLocalRef(object);
  env_->DeleteLocalRef(method);
  env_->DeleteLocalRef(arg);
}

}  // namespace

namespace {

// The `-keep class NAME { ... }` blocks of the shrinker's rules: class name -> member lines.
std::map<std::string, std::vector<std::string>> keepBlocks(const std::string& rules) {
  // Reads line by line and understands just the layout used in the rules: a header at the start of
  // a line, member lines, and a line with '}' that ends the block. `current` is the class whose
  // block is open, or empty between blocks.
  std::map<std::string, std::vector<std::string>> blocks;
  std::istringstream in(rules);
  std::string line, current;
  while (std::getline(in, line)) {
    if (line.rfind("-keep class ", 0) == 0) {
      // 12 is the length of "-keep class ", so the first word after it is the class name, without
      // the brace that follows the space.
      std::istringstream words(line.substr(12));
      words >> current;
      // Creates the entry even when no member line follows, so count() tells whether a class has a
      // rule at all.
      blocks[current];
      // A block that closes on its header line gets an entry but no members.
      if (line.find('}') != std::string::npos) current.clear();
    } else if (!current.empty() && line.find('}') != std::string::npos) {
      current.clear();
    } else if (!current.empty() && line.find('(') != std::string::npos) {
      blocks[current].push_back(line);
    }
  }
  return blocks;
}

// Whether a kept member line names `method`: "... NAME(" with NAME possibly ending in '*'.
bool keeps(const std::vector<std::string>& members, const std::string& method) {
  for (const std::string& m : members) {
    // The name runs from the last space before '(' up to the '('. In "public void Send*(...);"
    // that is "Send*", which keeps SendEvent by its first four letters. With no space before it,
    // rfind gives npos, which plus 1 wraps to 0, so the name starts at the beginning of the line.
    // Members must contain a '(', as those from keepBlocks do.
    std::size_t open = m.find('('), start = m.rfind(' ', open) + 1;
    std::string name = m.substr(start, open - start);
    bool glob = !name.empty() && name.back() == '*';
    if (glob ? method.rfind(name.substr(0, name.size() - 1), 0) == 0 : method == name) return true;
  }
  return false;
}

}  // namespace

// Native code reaches these Java methods by name, which a shrinker cannot see, so without a keep
// rule it may rename or remove them and the calls fail only in the shrunk app. A name newly used
// by the bridge needs a row in bridgeNames.
TEST_F(JniBridgeTest, TheShrinkerKeepsEveryNameTheNativeBridgeReaches) {
  std::ifstream file(TH_KEEP_RULES);
  ASSERT_TRUE(file) << "cannot read " << TH_KEEP_RULES;
  std::stringstream text;
  text << file.rdbuf();
  auto blocks = keepBlocks(text.str());

  // GameBridge: each name the bridge uses is kept and is on the class with that signature.
  const std::pair<const char*, const char*> bridgeNames[] = {
      {android_bridge::kCurrentActivityMethod, android_bridge::kCurrentActivitySignature},
      {android_bridge::kGameStartedMethod, android_bridge::kGameStartedSignature},
      {android_bridge::kSendMessageMethod, android_bridge::kSendMessageSignature},
  };
  // operator[] makes an empty entry if the class has no rule, so each name below is then reported
  // as not kept. The reference stays valid when later lookups insert into the map.
  const auto& bridge = blocks["org.twelveheroes.host.GameBridge"];
  for (const auto& [name, signature] : bridgeNames) {
    EXPECT_TRUE(keeps(bridge, name)) << "GameBridge." << name << " is not kept";
    EXPECT_NE(env_->GetStaticMethodID(bridgeClass_, name, signature), nullptr) << "GameBridge." << name << signature;
    // A failed lookup leaves a NoSuchMethodError pending, which must be gone before the next
    // GetStaticMethodID.
    env_->ExceptionClear();
  }
  // The activity: every host method of the protocol table.
  ASSERT_TRUE(blocks.count("org.twelveheroes.host.HostActivity")) << "HostActivity has no keep rule";
  for (const auto& m : hostproto::kHostMethods)
    EXPECT_TRUE(keeps(blocks["org.twelveheroes.host.HostActivity"], m.name)) << "HostActivity." << m.name << " is not kept";
  EXPECT_TRUE(blocks.count("org.libsdl.app.**")) << "SDL's Java classes are reached from its native code";
}

// The question consumes its answer: the first call after an install returns true and the following
// ones false, until the bridge is installed again.
TEST_F(JniBridgeTest, EachGameStartIsToldOnceSoTheOwedListGoesToEveryStart) {
  jmethodID first = env_->GetStaticMethodID(bridgeClass_, "firstCallOfThisStart", "()Z");
  ASSERT_NE(first, nullptr);
  auto firstCall = [&] { return env_->CallStaticBooleanMethod(bridgeClass_, first) == JNI_TRUE; };
  // SetUp installed the bridge: one start.
  EXPECT_TRUE(firstCall());
  EXPECT_FALSE(firstCall());
  // The game ends and starts again in the same process (SDL keeps it): a new start.
  android_bridge::uninstallJniBridge();
  engine::HostBridge next;
  android_bridge::installJniBridge(vm_, &next);
  EXPECT_TRUE(firstCall());
  EXPECT_FALSE(firstCall());
  // `next` is about to go out of scope, so it is uninstalled, and the fixture's own bridge is put
  // back as SetUp left it.
  android_bridge::uninstallJniBridge();
  android_bridge::installJniBridge(vm_, &bridge_);
}
