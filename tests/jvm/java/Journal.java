package host;

import java.util.Arrays;

/** Writes down which methods of the Java side were called, and with what. */
public class Journal {
  private static final StringBuilder entries = new StringBuilder();
  private static boolean failing;

  public static void note(Object... arguments) {
    if (failing) throw new IllegalStateException("the host is out of order");
    StackTraceElement caller = new Throwable().getStackTrace()[1];
    entries.append(caller.getClassName() + "." + caller.getMethodName());
    entries.append(Arrays.toString(arguments) + "\n");
  }

  static void setFailing(boolean on) { failing = on; }

  static String take() {
    String taken = entries.toString();
    entries.setLength(0);
    return taken;
  }
}
